// ParticleEmitter: sprays short-lived particles (hits, blasts, splashes, dust) from its object.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Random.h"

namespace prowl {

/// One particle, in world space.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;       ///< seconds since it was born
    float lifetime = 1;  ///< seconds it lives
    /// 0 at birth, 1 when it dies.
    float LifeFraction() const { return lifetime > 0 ? Clamp01(age / lifetime) : 1.0f; }
};

/// While emitting it gives birth to `rate` particles a second at its object's position;
/// Burst adds many at once. Particles fly off along the object's up within a cone of
/// `spread` degrees, fall by `gravity`, slow by `drag`, grow from `size` to `endSize` and
/// fade from `startColor` to `endColor` over their life, then die. The ParticleSystem
/// moves them on in step 7 with game time, so a paused game freezes them, and the
/// renderer draws them as camera-facing quads. Disabling the emitter clears its particles.
class ParticleEmitter : public Behaviour {
    PROWL_COMPONENT(ParticleEmitter, Behaviour)
public:
    bool emitting = true;
    float rate = 10;          ///< particles per second while emitting; 0 for bursts only
    float lifetime = 1.2f;    ///< seconds
    float lifetimeJitter = 0.2f;  ///< fraction of the lifetime each particle may differ by
    float speed = 3;          ///< metres per second at birth
    float speedJitter = 0.3f; ///< fraction of the speed each particle may differ by
    float spread = 25;        ///< cone half-angle around the object's up, degrees; 180 for all ways
    float radius = 0;         ///< births spread over a ball of this radius, metres
    float gravity = 0;        ///< metres per second² downwards
    float drag = 0;           ///< fraction of the speed lost per second
    float size = 0.25f;       ///< metres across at birth
    float endSize = 0.25f;    ///< metres across at death
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    bool additive = false;    ///< glows add light instead of covering what is behind
    int maxParticles = 1000;

    /// Gives birth to `count` particles at once (even while not emitting); beyond
    /// maxParticles the rest are dropped.
    void Burst(int count);
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> Particles() const { return particles_; }
    /// Colour and size of a particle at a point of its life.
    Color ColorAt(float lifeFraction) const { return Lerp(startColor, endColor, Clamp01(lifeFraction)); }
    float SizeAt(float lifeFraction) const { return Lerp(size, endSize, Clamp01(lifeFraction)); }

    /// Moves the particles on by `dt` seconds, lets the old ones die and new ones be born.
    void Simulate(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Bind(Binder& b);

private:
    void Spawn(int count);

    std::vector<Particle> particles_;
    float owed_ = 0;  // fractional births carried to the next step
    RandomSource rng_;
};

}  // namespace prowl
