// LevelMasterHandler: mission set-up, the character by "lu", and the paid win with its unlock.
#include "game/missions/LevelMasterHandler.h"

#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "game/flow/StaticClass.h"
#include "game/missions/HostMethods.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

// Prepares the mission that StaticClass::levelIndex names and later pays for its win. Start shows
// the objective screen, lets LoadNextLevel stop time and pick the mission root, then picks the
// character from the preference "lu". LevelWinFunction reads the same index again to decide what a
// win unlocks, so the index has to stay unchanged while the mission runs.
void Show(const Ref<GameObject>& o, bool shown) {
    if (GameObject* object = o.Get()) object->SetActive(shown);
}

}  // namespace

void LevelMasterHandler::Start() {
    Show(objectiveScreen, true);
    LoadNextLevel();
    ChooseCharacter();
}

void LevelMasterHandler::LoadNextLevel() {
    Time::SetScale(0);
    const int mission = StaticClass::levelIndex;
    // Hiding comes before the range check, so an index outside the lists leaves none of these
    // roots active.
    for (size_t i = 0; i < levels.size() && i < MissionCount; ++i) Show(levels[i], false);
    if (mission < 1 || mission > static_cast<int>(levels.size()) || mission > static_cast<int>(objectiveStatements.size())) {
        Debug::Warn("LevelMasterHandler: no mission " + std::to_string(mission) + " in this scene");
        return;
    }
    // Missions count from 1 and the lists from 0: mission 3 uses entry 2 of both.
    Show(levels[static_cast<size_t>(mission - 1)], true);
    if (Text* statement = objectiveStatement.Get()) statement->text = objectiveStatements[static_cast<size_t>(mission - 1)];
}

void LevelMasterHandler::ChooseCharacter() {
    const int chosen = Prefs::GetInt("lu");
    // Any other stored value leaves the four objects as the scene has them.
    if (chosen != 0 && chosen != 1) return;
    const bool second = chosen == 1;
    Show(lu, !second);
    Show(ding, !second);
    Show(meihualu, second);
    Show(ding1, second);
}

void LevelMasterHandler::LevelWinFunction() {
    // No earlier call is remembered here, so each call pays again; callers have to fire once, as
    // PlayerZone does through `once`.
    Time::SetScale(0);
    Show(levelWin, true);
    CallHostMethod("Reward1");
    const int mission = StaticClass::levelIndex;
    const int cash = SaturatedSum(Prefs::GetInt("CurrentCash"), WinCoins);
    // The equal case writes too; a higher stored value is never lowered. Mission 10 unlocks
    // nothing. The pay and the unlock are kept together.
    if (mission >= 1 && mission < MissionCount && mission + 1 >= Prefs::GetInt("LevelsUnlocked")) {
        // Winning mission 3 with 3 stored writes 4; with 7 stored, 4 >= 7 fails and only the coins
        // are written.
        Prefs::Write({{"CurrentCash", cash}, {"LevelsUnlocked", mission + 1}});
        if (Text* unlocked = customs.Get()) unlocked->text = std::to_string(mission + 1);
    } else {
        Prefs::SetInt("CurrentCash", cash);
    }
}

void LevelMasterHandler::Bind(Binder& b) {
    b.Operation("LoadNextLevel", &LevelMasterHandler::LoadNextLevel);
    b.Operation("LevelWinFunction", &LevelMasterHandler::LevelWinFunction);
}

}  // namespace prowl
