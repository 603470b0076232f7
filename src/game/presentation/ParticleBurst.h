// ParticleBurst: a one-shot effect's burst, given each time its object comes on (blasts, splashes).
#pragma once

#include "engine/Behaviour.h"

namespace prowl {

/// On an object with a ParticleEmitter: every time the object is enabled (on creation when
/// it is made active, or when a hidden blast is shown) the emitter bursts `count` particles.
class ParticleBurst : public Behaviour {
    PROWL_COMPONENT(ParticleBurst, Behaviour)
public:
    int count = 40;

    void OnEnable() override;
    static void Bind(Binder& b);
};

}  // namespace prowl
