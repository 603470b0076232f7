// ParticleSystem: the service that moves every live emitter's particles on once a frame.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/WorldService.h"

namespace prowl {

class ParticleEmitter;
class World;

/// Runs in step 7 (Animate) with the game frame time, so it works the same headless and
/// drawn, and a time scale of 0 holds every particle where it is. Emitters join in
/// OnEnable and leave in OnDisable.
class ParticleSystem : public WorldService {
public:
    ServiceRank Rank() const override { return ServiceRank::Particles; }
    explicit ParticleSystem(World&) {}
    void Animate(World&, float deltaTime) override;

    std::span<ParticleEmitter* const> Emitters() const { return emitters_; }
    /// Particles alive in every emitter.
    int ParticleCount() const;
    /// A seed for the next emitter woken in this world: the same scene gives the same sprays.
    uint64_t NextSeed() { return 0x9E3779B97F4A7C15ull * ++seeds_; }

private:
    friend class ParticleEmitter;
    void Add(ParticleEmitter& e);
    void Remove(ParticleEmitter& e);

    std::vector<ParticleEmitter*> emitters_;
    uint64_t seeds_ = 0;
};

}  // namespace prowl
