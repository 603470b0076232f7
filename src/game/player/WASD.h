// WASD: moves its object along its own axes with the keyboard keys W, A, S, D, Q and E.
#pragma once

#include "engine/Behaviour.h"

namespace prowl {

/// Every held key moves the object `speed` units per second: D +x, A −x, E −y, Q +y,
/// S −z, W +z; keys held together add up (W and S cancel).
class WASD : public Behaviour {
    PROWL_COMPONENT(WASD, Behaviour)
public:
    float speed = 5;

    void Update() override;
    static void Bind(Binder& b);
};

}  // namespace prowl
