// The playable scenes: free roam "GameScene" and the level scene "LevelMode".
#pragma once

namespace prowl {

class GameObject;
class Scene;

/// What both game scenes hold, as BuildWildWorld made it.
struct WildWorldRig {
    GameObject* predator = nullptr;   ///< "Predator", tagged "Player", with Battle on its "Mouth"
    GameObject* hud = nullptr;        ///< "PlayerHud"
    GameObject* gameManager = nullptr;
    GameObject* spawner = nullptr;    ///< "AnimalSpawner" with RandomSpawn
};

/// The world of both game scenes: the landscape (waters "wc1" and "wc2", trees, rocks),
/// the spawn points "StartPos1" … "StartPos3", the predator with its HUD, camera and
/// "GameManager", the bite on the predator's mouth, "Ambience" (the outdoor music and the
/// wind with birds, looping under the effects) and the spawner, which stocks the world from
/// the first frame.
WildWorldRig BuildWildWorld(Scene& scene);

/// "GameScene" adds the task anchor "sonPos" with GenerateTasks; "LevelMode" the objective
/// line "taskNotice", the result panel "MissionState" (texts "taskStateTextOk",
/// "taskStateTextFail", "taskOverGetText"; buttons "restartLvModeBt" and "backLvModeMenu"
/// bound to LvFinal.Restart and LvFinal.BackToMenu) and "LevelManager" with
/// LevelModeTarget and LvFinal. Also registers the task templates.
void RegisterGameScenes();

}  // namespace prowl
