// throwbomb: carrying bombs into a zone (mission 2) or throwing one from it (other missions).
#pragma once

#include <string>

#include "engine/Handle.h"
#include "game/missions/MissionObjective.h"

namespace prowl {

/// First frame: in missions 2 and 3 the character shows its two bombs (`goatbumb`,
/// `goatbumb1`); then, in mission 5, the object named "Throwbumb" is switched off and the
/// throw button hidden. At the player's first entry: in mission 2 `gamewin` follows 2 s
/// later (carrying the bombs in is the task); in any other mission the throw button shows.
/// `throwthebumb` (the button's operation) makes the thrown bomb at this object's position,
/// unrotated, hides the carried bombs and the button, and `gamewin` follows 5 s later. In
/// mission 3 the button shown is the one bound to placebumb's throw instead, so that
/// mission is won through the bridge alone.
class throwbomb : public PlayerZone {
    PROWL_COMPONENT(throwbomb, PlayerZone)
public:
    static constexpr float EntryWinDelay = 2;
    static constexpr float ThrowWinDelay = 5;

    Ref<GameObject> throwbtn;   ///< the throw button
    Ref<GameObject> goatbumb;   ///< the two bombs shown on the character
    Ref<GameObject> goatbumb1;
    std::string throwingbumb;   ///< template of the thrown bomb

    void Start() override;
    void throwthebumb();
    static void Bind(Binder& b);

protected:
    void Entered() override;
};

}  // namespace prowl
