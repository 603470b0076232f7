// Billboad: a floating label's carrier: faces the camera, rises 2 units a second and goes after 2 s.
#pragma once

#include "engine/Behaviour.h"

namespace prowl {

/// Every frame it takes the main camera's rotation as its own and moves toward the point 1
/// unit above it by a linear step of 2 × frame time (a steady rise of 2 units a second). It
/// is destroyed 2 s after its first frame.
class Billboad : public Behaviour {
    PROWL_COMPONENT(Billboad, Behaviour)
public:
    static constexpr float Life = 2;
    static constexpr float RiseRate = 2;

    void Update() override;

private:
    bool doomed_ = false;
};

}  // namespace prowl
