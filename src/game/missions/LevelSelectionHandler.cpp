// LevelSelectionHandler: unlocking by the stored highest unlocked mission.
#include "game/missions/LevelSelectionHandler.h"

#include "engine/GameObject.h"
#include "platform/Preferences.h"

namespace prowl {

// Hides the second child of the leading mission buttons, as many as "LevelsUnlocked" says and at
// most the whole list; 3 clears entries 0 to 2.
void LevelSelectionHandler::OnEnable() {
    const int unlocked = Prefs::GetInt("LevelsUnlocked");
    for (int i = 0; i < unlocked && i < static_cast<int>(levels.size()); ++i) {
        GameObject* button = levels[static_cast<size_t>(i)].Get();
        // Child(1) needs two children; a button with fewer is skipped.
        if (button && button->ChildCount() > 1) button->Child(1).SetActive(false);
    }
}

}  // namespace prowl
