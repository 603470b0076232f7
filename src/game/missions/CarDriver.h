// CarDriver: drives a town car round its route until the player sets it off.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace prowl {

/// On a car with a kinematic Rigidbody and ObjectDestruction. Each frame it drives toward
/// the next point of `route` (a closed loop, in world space) at up to `speed`, turning at
/// the corners, and brakes for anything solid within `lookAhead` metres in front (people,
/// the player, other cars). Once the car is set off it lets go: the body becomes dynamic,
/// so the blast and gravity move it, and the driver stops for good.
class CarDriver : public Behaviour {
    PROWL_COMPONENT(CarDriver, Behaviour)
public:
    std::vector<Vec3> route;
    float speed = 9;          ///< metres per second on a clear road
    float acceleration = 4;   ///< metres per second², also for braking
    float lookAhead = 7;
    float turnRate = 90;      ///< degrees per second
    int next = 0;             ///< index of the route point it drives to

    void Update() override;
    static void Bind(Binder& b);

private:
    bool Blocked() const;
    void LetGo();

    float current_ = 0;
};

}  // namespace prowl
