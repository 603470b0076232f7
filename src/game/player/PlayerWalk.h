// PlayerWalk: walks and turns the player animal with the joystick and keeps it on the ground.
#pragma once

#include "engine/Behaviour.h"

namespace prowl {

/// Beside Move on the player animal. "Vertical" walks it along its facing (backwards when
/// negative) and "Horizontal" turns it about the world's up. While the run button is held
/// with "Vertical" forward, Move runs the animal and this behaviour only turns it. After
/// every frame's moves the animal is kept inside the terrain's area, `groundOffset` above
/// the surface (so its downward ground ray starts clear of it); in water deeper than
/// `wadeDepth` it swims instead, that far under the water's surface.
class PlayerWalk : public Behaviour {
    PROWL_COMPONENT(PlayerWalk, Behaviour)
public:
    float walkSpeed = 3;      ///< units per second at full deflection
    float creepSpeed = 1.5f;  ///< units per second while the creep button is held
    float turnSpeed = 120;    ///< degrees per second at full deflection
    float groundOffset = 0.05f;
    float wadeDepth = 0.45f;  ///< metres of water it walks in: about its legs' length

    void Update() override;
    void LateUpdate() override;
    static void Bind(Binder& b);
};

}  // namespace prowl
