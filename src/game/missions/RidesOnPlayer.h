// RidesOnPlayer: a prop carried by whichever mission character is out (food, bombs, a guide arrow).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace prowl {

class GameObject;

/// After every frame it stands at `offset` from the active object tagged "Player", in that
/// object's own frame (so a sack sits on its back), turned with it when `turnWithPlayer` is
/// set. The two characters are one active at a time, so one prop serves both.
class RidesOnPlayer : public Behaviour {
    PROWL_COMPONENT(RidesOnPlayer, Behaviour)
public:
    Vec3 offset{0, 1.6f, 0};
    bool turnWithPlayer = true;

    void LateUpdate() override;
    static void Bind(Binder& b);

private:
    Ref<GameObject> player_;
};

}  // namespace prowl
