// Spray: how one particle emitter sprays, as a value, and the builder that puts it on an object.
#pragma once

#include "engine/Math.h"

namespace prowl {

class GameObject;
class ParticleEmitter;

/// An emitter's settings. `burst` > 0 makes a one-shot spray: it does not flow, and bursts
/// that many particles each time its object comes on; 0 flows at `rate`.
struct Spray {
    float rate = 0, lifetime = 1, speed = 3, spread = 25, radius = 0, gravity = 0, drag = 0;
    float size = 0.25f, endSize = 0.25f;
    Color start = Color::White(), end{1, 1, 1, 0};
    bool additive = false;
    int maxParticles = 1000;
    int burst = 0;
};

/// Adds a particle emitter set up as `spray` to `o` (and, for a burst, what fires it).
ParticleEmitter& AddSpray(GameObject& o, const Spray& spray);

}  // namespace prowl
