// Bomb: a placed or thrown bomb that blasts when set off and goes 3 s later.
#pragma once

#include "engine/Behaviour.h"

namespace prowl {

/// Its first child is the blast effect, inactive until the detonation; the bomb's body is
/// drawn by the MeshRenderer on its own object. `startblast` shows the blast, hides the
/// body and schedules `destroyblast` 3 s later, which removes the bomb with its blast.
class Bomb : public Behaviour {
    PROWL_COMPONENT(Bomb, Behaviour)
public:
    static constexpr float BlastTime = 3;

    void startblast();
    void destroyblast();
    static void Bind(Binder& b);
};

}  // namespace prowl
