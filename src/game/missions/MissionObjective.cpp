// MissionObjective: the mission win through the object tagged "Levels", and the once-only zone.
#include "game/missions/MissionObjective.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "game/missions/LevelMasterHandler.h"

namespace prowl {

// Links the objective zones to the mission win. A PlayerZone lets the player's first entry through
// to its subclass's Entered, and `gamewin`, which a zone can schedule by name, looks up the level
// master by tag at the moment of the win.
void CallMissionWin() {
    GameObject* levels = FindWithTag("Levels");
    LevelMasterHandler* master = levels ? levels->Get<LevelMasterHandler>() : nullptr;
    if (!master) {
        Debug::Warn("MissionObjective: no LevelMasterHandler on an object tagged \"Levels\"; the mission cannot be won");
        return;
    }
    master->LevelWinFunction();
}

void ShowObject(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

void PlayerZone::OnTriggerEnter(Collider& other) {
    if (!once || !other.Object().CompareTag("Player")) return;
    // Cleared before Entered runs, so a further contact raised by what Entered shows or hides is
    // already ignored.
    once = false;
    Entered();
}

void PlayerZone::gamewin() { CallMissionWin(); }

void PlayerZone::Bind(Binder& b) {
    b.Field("once", &PlayerZone::once);
    b.Operation("gamewin", &PlayerZone::gamewin);
}

}  // namespace prowl
