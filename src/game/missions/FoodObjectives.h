// pickupfood and dropfood: the food the character picks up in one zone and puts down in another.
#pragma once

#include "engine/Handle.h"
#include "game/missions/MissionObjective.h"

namespace prowl {

/// The zone where the food lies. At the player's first entry the character carries the
/// food (`foodongoat` shown), the food lying there goes (`groundfood` hidden) and the drop
/// point `droppoint` appears. Wins nothing by itself.
class pickupfood : public PlayerZone {
    PROWL_COMPONENT(pickupfood, PlayerZone)
public:
    Ref<GameObject> foodongoat;  ///< the food shown on the character
    Ref<GameObject> groundfood;  ///< the food lying in this zone
    Ref<GameObject> droppoint;   ///< the drop zone, inactive until the pick-up

protected:
    void Entered() override;
};

/// The drop point. At the player's first entry the carried food is put down
/// (`foodongoat` hidden, `groundfood` shown here) and `gamewin` follows 5 s later.
class dropfood : public PlayerZone {
    PROWL_COMPONENT(dropfood, PlayerZone)
public:
    static constexpr float WinDelay = 5;

    Ref<GameObject> foodongoat;  ///< the carried food
    Ref<GameObject> groundfood;  ///< the food shown at the drop point

protected:
    void Entered() override;
};

}  // namespace prowl
