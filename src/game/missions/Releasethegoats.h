// Releasethegoats: mission 6's objective: the player at the pen's gate lets the goats out.
#pragma once

#include <vector>

#include "engine/Handle.h"
#include "game/missions/MissionObjective.h"

namespace prowl {

/// A zone at the gate. At the player's first entry, in mission 6 only: the gate's animator
/// is switched on (its opening plays), the first six goats of `goatstorelease` get the
/// animator bool "run", and `gamewin` follows 4 s later. In any other mission the entry only
/// spends the zone.
class Releasethegoats : public PlayerZone {
    PROWL_COMPONENT(Releasethegoats, PlayerZone)
public:
    static constexpr int Mission = 6;
    static constexpr int Goats = 6;
    static constexpr float WinDelay = 4;

    Ref<GameObject> gate;                       ///< with an Animator, disabled until opened
    std::vector<Ref<GameObject>> goatstorelease;  ///< at least six, each with an Animator

protected:
    void Entered() override;
};

}  // namespace prowl
