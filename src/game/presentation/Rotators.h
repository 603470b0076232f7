// RotatorY and RotatorZ: props that spin about their own up or forward axis at a steady rate.
#pragma once

#include "engine/Behaviour.h"

namespace prowl {

/// Every frame (`Move`) it turns about its own up axis by `rotationVelocityY` × frame time.
class RotatorY : public Behaviour {
    PROWL_COMPONENT(RotatorY, Behaviour)
public:
    float rotationVelocityY = 100;  ///< degrees per second

    void Update() override { Move(); }
    void Move();
    static void Bind(Binder& b);
};

/// Every frame (`Move`) it turns about its own forward axis by `rotationVelocityZ` × frame time.
class RotatorZ : public Behaviour {
    PROWL_COMPONENT(RotatorZ, Behaviour)
public:
    float rotationVelocityZ = 100;  ///< degrees per second

    void Update() override { Move(); }
    void Move();
    static void Bind(Binder& b);
};

}  // namespace prowl
