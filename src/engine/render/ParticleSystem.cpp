// ParticleSystem stepping and membership.
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/render/ParticleEmitter.h"

namespace prowl {

// Passes the frame time to each enabled emitter in the order they joined. The list holds plain
// pointers it does not own, so an emitter must leave before it is destroyed.
void ParticleSystem::Animate(World&, float deltaTime) {
    for (ParticleEmitter* e : emitters_) e->Simulate(deltaTime);
}

int ParticleSystem::ParticleCount() const {
    int n = 0;
    for (const ParticleEmitter* e : emitters_) n += e->ParticleCount();
    return n;
}

void ParticleSystem::Add(ParticleEmitter& e) { emitters_.push_back(&e); }

void ParticleSystem::Remove(ParticleEmitter& e) { std::erase(emitters_, &e); }

}  // namespace prowl
