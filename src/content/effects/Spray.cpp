// The spray builder.
#include "content/effects/Spray.h"

#include "engine/GameObject.h"
#include "engine/render/ParticleEmitter.h"
#include "game/presentation/ParticleBurst.h"

namespace prowl {

// Copies the settings into a new ParticleEmitter and, for a positive burst, adds a ParticleBurst
// that carries the count.
ParticleEmitter& AddSpray(GameObject& o, const Spray& s) {
    ParticleEmitter& emitter = o.Add<ParticleEmitter>([&](ParticleEmitter& e) {
        // Flow and burst exclude each other: burst 0 flows at `rate`, while burst 30 starts with
        // emitting off and leaves the firing to the ParticleBurst.
        e.emitting = s.burst == 0;
        e.rate = s.rate;
        e.lifetime = s.lifetime;
        e.speed = s.speed;
        e.spread = s.spread;
        e.radius = s.radius;
        e.gravity = s.gravity;
        e.drag = s.drag;
        e.size = s.size;
        e.endSize = s.endSize;
        e.startColor = s.start;
        e.endColor = s.end;
        e.additive = s.additive;
        e.maxParticles = s.maxParticles;
    });
    if (s.burst > 0) o.Add<ParticleBurst>([&](ParticleBurst& b) { b.count = s.burst; });
    return emitter;
}

}  // namespace prowl
