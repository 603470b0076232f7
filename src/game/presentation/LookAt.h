// LookAt: an object that keeps facing another (a guide arrow at the goal, a head at the player).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;

/// Every frame, when `lookAt` is set, it turns to face that object's position with the
/// world's up as up; without a target it does nothing.
class LookAt : public Behaviour {
    PROWL_COMPONENT(LookAt, Behaviour)
public:
    Ref<GameObject> lookAt;

    void Update() override;
};

}  // namespace prowl
