// pickupbomb: mission 5's objective: the bomb lying in a zone, picked up with its button.
#pragma once

#include "engine/Handle.h"
#include "game/missions/MissionObjective.h"

namespace prowl {

/// The zone's first child is the bomb lying there. At the player's first entry the pick-up
/// button shows and the on-screen controls hide (they stay hidden until the mission ends).
/// `pickup` (the button's operation) takes the bomb: the lying one goes, `goatbumb` is shown
/// and hidden again in the same step (it ends hidden), the button hides, and `gamewin`
/// follows 2 s later.
class pickupbomb : public PlayerZone {
    PROWL_COMPONENT(pickupbomb, PlayerZone)
public:
    static constexpr float WinDelay = 2;

    Ref<GameObject> pickupbtn;       ///< the pick-up button
    Ref<GameObject> mobileControls;  ///< the on-screen controls
    Ref<GameObject> goatbumb;        ///< the bomb shown on the character

    void pickup();
    static void Bind(Binder& b);

protected:
    void Entered() override;
};

}  // namespace prowl
