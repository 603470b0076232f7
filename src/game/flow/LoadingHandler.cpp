// LoadingHandler: load "Game", wait 3 seconds, release the switch.
#include "game/flow/LoadingHandler.h"

#include "game/flow/HeldLoad.h"

namespace prowl {

void LoadingHandler::Start() {
    async = StartHeldLoad("Game");
    if (async) StartRoutine(LoadWait());
}

Routine LoadingHandler::LoadWait() {
    co_await WaitSeconds(Wait);
    async->SetAllowSceneActivation(true);
    co_await WaitFor(async);
}

}  // namespace prowl
