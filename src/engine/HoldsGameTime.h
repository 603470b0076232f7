// HoldsGameTime: a covering panel or card that holds game time still while it is shown.
#pragma once

#include "engine/Behaviour.h"

namespace prowl {

/// On the root of something that covers the game and asks for an answer: a gift notice, a
/// dialog, a pop-up, an advert. While its object is active in the hierarchy (and this is
/// enabled) it holds the world's game time: Time::Scale() reads 0, and frame time, physics,
/// scheduled calls and timed waits stand still, as under a pause. When the last hold ends,
/// time runs on at the scale set (Time::SetScale), so one opened on the pause panel leaves
/// the game paused. Holds count: two panels over each other hold until both are gone. What
/// must move meanwhile (the panels' own pop-in, an advert's countdown) runs on real time.
class HoldsGameTime : public Behaviour {
    PROWL_COMPONENT(HoldsGameTime, Behaviour)
public:
    void OnEnable() override;
    void OnDisable() override;
    static void Bind(Binder& b);

private:
    bool holding_ = false;
};

}  // namespace prowl
