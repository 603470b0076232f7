// LvFinal: restart and back-to-menu of the level scene.
#include "game/modes/LvFinal.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace prowl {

void LvFinal::Start() { curLvName = GetWorld().Scenes().ActiveSceneName(); }

void LvFinal::Restart() {
    if (curLvName.empty()) {
        Debug::Log("LvFinal no scene to restart");
        return;
    }
    // Left while paused, the next run must not start frozen.
    Time::SetScale(1);
    GetWorld().Scenes().LoadScene(curLvName);
}

void LvFinal::BackToMenu() {
    Time::SetScale(1);
    GetWorld().Scenes().LoadScene("Menu");
}

void LvFinal::Bind(Binder& b) {
    b.Field("curLvName", &LvFinal::curLvName);
    b.Operation("Restart", &LvFinal::Restart);
    b.Operation("BackToMenu", &LvFinal::BackToMenu);
}

}  // namespace prowl
