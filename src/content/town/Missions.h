// Missions: the ten mission roots' contents, and what every mission shares in the town.
#pragma once

#include <array>
#include <vector>

namespace prowl {

class GameObject;
class Scene;
struct MissionHud;

/// What each mission asks, missions 1 to 10, in the game's language.
const std::array<const char*, 10>& MissionObjectives();

/// The sun and a fill light, the day and the night sky, and the skyboxchanger that picks
/// between them by the mission.
void BuildMissionSky(Scene& scene);

/// Fills the mission roots (roots[i] is mission i + 1: its zones, props, buttons and
/// counter on a canvas of its own, the guide arrow) and arms what the missions share: the
/// failure zones of the river and the sea, the footbridge that can break, the pen's goats.
void BuildMissions(Scene& scene, const MissionHud& hud, const std::vector<GameObject*>& roots);

/// The missions' props, made ahead of the scene.
void PrepareMissions();

/// Registers "PlacedBomb" (tagged "bomb", set off by the detonator) and "ThrownBomb" (flies
/// onto the object named "BombTarget" and goes off there).
void RegisterMissionTemplates();

}  // namespace prowl
