// MissionPauseKey: Escape as the pause and resume buttons.
#include "game/missions/MissionPauseKey.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "game/missions/GameMenuHandler.h"

namespace prowl {

// Turns an Escape press into a GameMenuHandler button, so key and button share one path: "Resume"
// if the pause panel is active, "Pause" if no listed panel is, otherwise nothing.
void MissionPauseKey::Update() {
    if (!Input::GetKeyDown(Key::Escape)) return;
    GameMenuHandler* menu = Object().Get<GameMenuHandler>();
    if (!menu) return;
    // Tested first, so an open pause panel resumes whatever `panels` holds.
    if (pauseMenu && pauseMenu->ActiveSelf()) {
        menu->OnButton("Resume");
    } else if (std::none_of(panels.begin(), panels.end(), [](const Ref<GameObject>& p) { return p && p->ActiveSelf(); })) {
        menu->OnButton("Pause");
    }
}

}  // namespace prowl
