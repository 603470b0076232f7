// PauseKey: Escape toggles the pause panel of the player controller.
#include "game/player/PauseKey.h"

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/player/Move.h"

namespace prowl {

void PauseKey::Update() {
    if (!Input::GetKeyDown(Key::Escape)) return;
    Move* move = player.Get();
    if (!move) return;
    // The pause panel is shown by scale; the key follows what the player sees.
    Image* panel = move->PauseBG.Get();
    bool paused = panel && panel->Object().LocalScale().x > 0;
    if (paused) move->Resume();
    else move->Pause();
}

}  // namespace prowl
