// FirstLoad: the splash wait before the menu loads.
#include "game/flow/FirstLoad.h"

#include "engine/World.h"

namespace prowl {

void FirstLoad::Start() {
    SetBar(0);
    if (GetWorld().Scenes().ActiveSceneName() == "FirstLoad") StartRoutine(WaitSplash());
}

Routine FirstLoad::WaitSplash() {
    co_await WaitSeconds(SplashSeconds);
    StartRoutine(AsyncLoad("Menu"));
}

}  // namespace prowl
