// BombArc: a thrown bomb's flight: an arc onto its target, and the blast when it lands.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace prowl {

/// On a bomb with Bomb. On its first frame it aims at the object named `target` (straight
/// down where it is without one) and flies there in `flightTime` seconds on an arc under
/// gravity, then sets itself off (Bomb.startblast).
class BombArc : public Behaviour {
    PROWL_COMPONENT(BombArc, Behaviour)
public:
    std::string target;
    float flightTime = 1.2f;  ///< seconds
    float gravity = 9.81f;    ///< metres per second², downward

    void Start() override;
    void Update() override;
    bool Landed() const { return landed_; }
    static void Bind(Binder& b);

private:
    Vec3 from_, velocity_;
    float flown_ = 0;
    bool landed_ = false;
};

}  // namespace prowl
