// The mission menu "MissionMenu": main panel, settings, guide, exit, characters, missions, loading.
#pragma once

#include <string>

namespace prowl {

class Scene;

/// Builds "MissionMenu". Its MenuSceneHandler sits on the object "MenuSceneHandler", the
/// name by which the host pays a watched rewarded video back ("RewardCoins").
void BuildMissionMenu(Scene& scene);
void PrepareMissionMenu();

/// Where the feedback mail goes, unless the game's settings name another address.
std::string SupportAddress();

}  // namespace prowl
