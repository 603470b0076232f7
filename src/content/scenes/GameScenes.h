// The playable scenes: free roam "GameScene", the level scene "LevelMode" and the
// placeholder "Menu" that leads to both.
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
/// LevelModeTarget and LvFinal. "Menu" has "PlayBt" for free roam (through "Loading") and
/// one button per level value ("kpig", "kbear", "kdear", "kbull", "kgoat", "kwolf") that
/// stores it under "LevelName" and loads "LoadLvMode". Also registers the task templates.
void RegisterGameScenes();

}  // namespace prowl
