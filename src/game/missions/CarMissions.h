// The car missions: the mission numbers in which wrecked cars count toward the objective.
#pragma once

namespace prowl {

/// Missions 4, 7, 8 and 10 are won by wrecking cars; only there does the attack react to them.
constexpr bool IsCarMission(int mission) { return mission == 4 || mission == 7 || mission == 8 || mission == 10; }

}  // namespace prowl
