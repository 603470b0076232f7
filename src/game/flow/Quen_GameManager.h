// Quen_GameManager: the persistent root; the first one keeps its scene object across every scene change.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

/// A later instance stays an ordinary object of its scene and goes when that scene is left.
class Quen_GameManager : public Behaviour {
    PROWL_COMPONENT(Quen_GameManager, Behaviour)
public:
    /// The surviving instance; empty until the first one is created. Nothing in the game reads it.
    static inline Ref<Quen_GameManager> Instance;

    void Awake() override;
};

}  // namespace prowl
