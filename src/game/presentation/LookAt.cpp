// LookAt: facing the target's position each frame.
#include "game/presentation/LookAt.h"

#include "engine/World.h"

namespace prowl {

void LookAt::Update() {
    if (GameObject* target = lookAt.Get()) Object().LookAt(target->Position());
}

}  // namespace prowl
