// Behaviours of the Showcase scene: an orbiting camera, a sky cycle and particle bursts.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace prowl {

/// Circles `centre` slowly; the "Horizontal" axis turns the orbit, "Vertical" moves closer.
class ShowcaseCamera : public Behaviour {
    PROWL_COMPONENT(ShowcaseCamera, Behaviour)
public:
    Vec3 centre;
    float distance = 16;
    float height = 5;
    float degreesPerSecond = 6;
    float angle = 200;
    void LateUpdate() override;
    static void Bind(Binder& b);
};

/// Switches the sky between day and night every `period` seconds, or when told to.
class SkyCycler : public Behaviour {
    PROWL_COMPONENT(SkyCycler, Behaviour)
public:
    float period = 12;
    void Update() override;
    void Toggle();
    static void Bind(Binder& b);

private:
    float timer_ = 0;
};

/// Bursts the particle emitter on its object every `period` seconds.
class Burster : public Behaviour {
    PROWL_COMPONENT(Burster, Behaviour)
public:
    float period = 2;
    int count = 40;
    void Update() override;
    static void Bind(Binder& b);

private:
    float timer_ = 0;
};

}  // namespace prowl
