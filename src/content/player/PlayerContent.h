// The player's content: the predator and HUD templates, the rig that joins them, the PlayerTest scene.
#pragma once

#include <span>

namespace prowl {

class GameObject;
class Scene;
struct LandscapeArt;

/// Registers the templates "Predator" and "PlayerHud" and the scene "PlayerTest".
void RegisterPlayerContent();

/// What PlacePlayer put in a scene.
struct PlayerRig {
    GameObject* predator = nullptr;     ///< "Predator", tagged "Player"
    GameObject* hud = nullptr;          ///< "PlayerHud"
    GameObject* camera = nullptr;       ///< "Main Camera", tagged "MainCamera", following the predator
    GameObject* gameManager = nullptr;  ///< "GameManager" with Items
};

/// Places the predator with `startPoints` (three) as its spawn points, the HUD connected to
/// its controller and to the experience keeper on "GameManager", and the follow camera.
PlayerRig PlacePlayer(Scene& scene, std::span<GameObject* const> startPoints);

/// Puts the landscape's lake and pond on the HUD's map.
void MapWaters(GameObject& hud, const LandscapeArt& land);

/// Heavy art of the player's content, made into the assets of the scene being prepared.
void PreparePlayerContent();

}  // namespace prowl
