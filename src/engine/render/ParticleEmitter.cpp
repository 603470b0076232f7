// Particle births, motion and deaths.
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/BindEnabled.h"

namespace prowl {

// Keeps one emitter's particles in a flat list: births append to it, and a step ages, moves and
// erases them. Simulate and Burst both create particles through Spawn, which enforces the cap and
// draws the random values. Awake has to seed the generator before the first birth, as the seed
// depends on how many emitters asked earlier.
void ParticleEmitter::Awake() {
    // Each emitter draws from its own sequence, so particles never shift the gameplay's random numbers.
    rng_.Seed(GetWorld().Service<ParticleSystem>().NextSeed());
}

void ParticleEmitter::Burst(int count) {
    if (count <= 0) return;
    Spawn(count);
}

void ParticleEmitter::Spawn(int count) {
    // Negative when maxParticles was lowered below the live count; nothing is born then. With a
    // cap of 1000 and 990 alive, a burst of 50 adds 10.
    int room = std::max(0, maxParticles) - ParticleCount();
    count = std::min(count, room);
    if (count <= 0) return;
    Vec3 origin = Object().Position();
    Quat rotation = Object().Rotation();
    float cosSpread = std::cos(std::clamp(spread, 0.0f, 180.0f) * Deg2Rad);
    for (int i = 0; i < count; ++i) {
        // A direction uniform over the cap of the cone around +y, then turned with the object.
        float y = Lerp(1.0f, cosSpread, rng_.Value());
        float ring = std::sqrt(std::max(0.0f, 1 - y * y));
        float turn = rng_.Range(0.0f, 2 * Pi);
        Vec3 dir = rotation * Vec3{ring * std::cos(turn), y, ring * std::sin(turn)};
        Particle p;
        p.position = origin;
        if (radius > 0) {
            Vec3 offset{rng_.Range(-1.0f, 1.0f), rng_.Range(-1.0f, 1.0f), rng_.Range(-1.0f, 1.0f)};
            p.position += offset * radius;
        }
        p.velocity = dir * (speed * (1 + speedJitter * rng_.Range(-1.0f, 1.0f)));
        p.lifetime = std::max(0.01f, lifetime * (1 + lifetimeJitter * rng_.Range(-1.0f, 1.0f)));
        particles_.push_back(p);
    }
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0) return;
    // Floored at 0 so that a long step stops a particle instead of reversing it: drag 2 over 0.1 s
    // keeps 0.8, over 1 s keeps 0.
    float keep = std::max(0.0f, 1 - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.velocity *= keep;
        p.position += p.velocity * dt;
    }
    // Deaths come before births, so they free room under the cap, and newborns are not aged or
    // moved until the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting && rate > 0) {
        // Whole births are taken and the fraction waits: rate 10 at 0.04 s owes 0.4, 0.8, then
        // 1.2, which gives one birth and leaves 0.2.
        owed_ += rate * dt;
        int births = static_cast<int>(owed_);
        owed_ -= static_cast<float>(births);
        Spawn(births);
    }
}

void ParticleEmitter::OnEnable() { GetWorld().Service<ParticleSystem>().Add(*this); }

void ParticleEmitter::OnDisable() {
    GetWorld().Service<ParticleSystem>().Remove(*this);
    particles_.clear();
    owed_ = 0;
}

void ParticleEmitter::Bind(Binder& b) {
    BindEnabled(b);
    b.Field("emitting", &ParticleEmitter::emitting);
    b.Field("rate", &ParticleEmitter::rate);
    b.Field("lifetime", &ParticleEmitter::lifetime);
    b.Field("speed", &ParticleEmitter::speed);
    b.Field("size", &ParticleEmitter::size);
    b.Field("endSize", &ParticleEmitter::endSize);
    b.Field("startColor", &ParticleEmitter::startColor);
    b.Field("endColor", &ParticleEmitter::endColor);
    b.Field("gravity", &ParticleEmitter::gravity);
    b.ReadOnly("particleCount", &ParticleEmitter::ParticleCount);
    b.Operation("Burst", &ParticleEmitter::Burst);
}

}  // namespace prowl
