// The mission menu "MissionMenu": main panel, settings, guide, exit, characters, missions, loading.
#pragma once

#include <string>

namespace prowl {

class Scene;

/// Builds "MissionMenu". Its MenuSceneHandler sits on the object "MenuSceneHandler", the
/// name by which the host pays a watched rewarded video back ("RewardCoins").
void BuildMissionMenu(Scene& scene);
void PrepareMissionMenu();

/// Where the feedback mail goes: the address of the player's settings ([support] mail).
std::string SupportAddress();

}  // namespace prowl
