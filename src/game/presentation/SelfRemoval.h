// SC_SpellDuration, LifeTime and DestroySelf: effects and objects that remove themselves in time.
#pragma once

#include "engine/Behaviour.h"

namespace prowl {

/// Its object is destroyed `spellDuration` seconds after its first frame; with 0, at the end
/// of that frame.
class SC_SpellDuration : public Behaviour {
    PROWL_COMPONENT(SC_SpellDuration, Behaviour)
public:
    float spellDuration = 0;  ///< seconds

    void Start() override;
    static void Bind(Binder& b);
};

/// Its object is destroyed `lifeTime` seconds after its first frame.
class LifeTime : public Behaviour {
    PROWL_COMPONENT(LifeTime, Behaviour)
public:
    float lifeTime = 2;  ///< seconds

    void Start() override;
    static void Bind(Binder& b);
};

/// Its object is destroyed 2 s after its first frame.
class DestroySelf : public Behaviour {
    PROWL_COMPONENT(DestroySelf, Behaviour)
public:
    static constexpr float Delay = 2;

    void Start() override;
};

}  // namespace prowl
