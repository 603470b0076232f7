// ParticleBurst: the burst on enable.
#include "game/presentation/ParticleBurst.h"

#include "engine/World.h"
#include "engine/render/ParticleEmitter.h"

namespace prowl {

// Gives one burst of `count` particles per enabling; on an object without a ParticleEmitter it
// does nothing and logs nothing.
void ParticleBurst::OnEnable() {
    if (ParticleEmitter* emitter = Object().Get<ParticleEmitter>()) emitter->Burst(count);
}

void ParticleBurst::Bind(Binder& b) { b.Field("count", &ParticleBurst::count); }

}  // namespace prowl
