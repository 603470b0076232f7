// StartHeldLoad on the current world's scene manager.
#include "game/flow/HeldLoad.h"

#include "engine/World.h"

namespace prowl {

std::shared_ptr<AsyncOperation> StartHeldLoad(std::string_view scene) {
    std::shared_ptr<AsyncOperation> op = World::Current().Scenes().LoadSceneAsync(scene);
    if (op) op->SetAllowSceneActivation(false);
    return op;
}

}  // namespace prowl
