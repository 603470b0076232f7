// Registration of the rampage mode's scenes and templates.
#include "content/town/TownContent.h"

#include "content/town/MissionMenuScene.h"
#include "content/town/Missions.h"
#include "content/town/TownScene.h"
#include "content/town/TownTemplates.h"
#include "engine/SceneManager.h"

namespace prowl {

// Registers the templates, then two scenes, each with its build function and a preparation step.
void RegisterTownContent() {
    RegisterTownTemplates();
    RegisterMissionTemplates();
    // PrepareMissionMenu takes no progress argument, so the lambda reports completion in one step
    // once it returns.
    SceneManager::Register({"MissionMenu", BuildMissionMenu, [](LoadProgress& p) {
                                PrepareMissionMenu();
                                p.Set(1);
                            }});
    SceneManager::Register({"Game", BuildGame, PrepareGame});
}

}  // namespace prowl
