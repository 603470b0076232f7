// LevelMasterHandler: sets up the current mission in "Game", pays its win and unlocks the next.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;
class Text;

/// On the object tagged "Levels", through which the objectives reach the mission win. On its
/// first frame it stops time, shows the objective screen with the mission's statement,
/// activates only the current mission's root and shows the character "lu" chooses.
class LevelMasterHandler : public Behaviour {
    PROWL_COMPONENT(LevelMasterHandler, Behaviour)
public:
    static constexpr int WinCoins = 100;
    static constexpr int MissionCount = 10;

    std::vector<std::string> objectiveStatements;  ///< missions 1 to 10, in order
    Ref<GameObject> levelWin;                      ///< the win panel
    Ref<GameObject> objectiveScreen;
    Ref<Text> objectiveStatement;
    std::vector<Ref<GameObject>> levels;           ///< the mission roots 1 to 10, in order
    Ref<Text> customs;                             ///< the mission a win has just unlocked
    Ref<GameObject> lu;
    Ref<GameObject> meihualu;
    Ref<GameObject> ding;                          ///< shown with the first character
    Ref<GameObject> ding1;                         ///< shown with the second character

    void Start() override;
    /// Time stands still until the objective is confirmed; only mission `levelIndex` is active.
    void LoadNextLevel();
    /// The mission win: time stops, the win panel shows, "Reward1" goes to the host, 100
    /// coins are paid and the next mission unlocked (never lowering "LevelsUnlocked").
    void LevelWinFunction();
    static void Bind(Binder& b);

private:
    void ChooseCharacter();
};

}  // namespace prowl
