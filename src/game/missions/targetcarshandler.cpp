// targetcarshandler: the target, the live count and the delayed win that resets the count.
#include "game/missions/targetcarshandler.h"

#include <string>

#include "engine/World.h"
#include "engine/ui/Text.h"
#include "game/flow/StaticClass.h"
#include "game/missions/CarMissions.h"
#include "game/missions/MissionObjective.h"

namespace prowl {

void targetcarshandler::Start() {
    StaticClass::targetcars = carstodestroy;
    if (Text* label = targettoshow.Get())
        if (GameObject* panel = label->Object().Parent()) panel->SetActive(true);
}

void targetcarshandler::Update() {
    if (Text* label = targettoshow.Get()) label->text = std::to_string(StaticClass::carsdestroyed);
    // Reaching or passing: two cars removed in one frame jump over the target.
    if (IsCarMission(StaticClass::levelIndex) && StaticClass::carsdestroyed >= StaticClass::targetcars && once) {
        once = false;
        Invoke("gamewin", WinDelay);
    }
}

void targetcarshandler::gamewin() {
    StaticClass::carsdestroyed = 0;
    CallMissionWin();
}

void targetcarshandler::Bind(Binder& b) {
    b.Field("carstodestroy", &targetcarshandler::carstodestroy);
    b.Field("once", &targetcarshandler::once);
    b.Operation("gamewin", &targetcarshandler::gamewin);
}

}  // namespace prowl
