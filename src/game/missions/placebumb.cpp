// placebumb: placing, the detonation and the bridge, and the throw button's return.
#include "game/missions/placebumb.h"

#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "game/flow/StaticClass.h"
#include "game/missions/Bomb.h"
#include "game/missions/MissionObjective.h"
#include "game/missions/bridgebreak.h"

namespace prowl {

// Button visibility drives a cycle of placing and detonating: placing swaps the throw button for
// the detonator, and detonating swaps them back after a delay, except in the bridge mission. The
// placed bomb is not remembered but found again by its tag when the detonator is used.
void placebumb::Start() {
    if (StaticClass::levelIndex <= BridgeMission) ShowObject(throwbtn, false);
}

void placebumb::throwthebumb() {
    if (Object().ChildCount() == 0) {
        Debug::Warn("placebumb: " + Object().Name() + " has no child marking where the bomb goes");
    } else if (const Template* bomb = Templates::Load(throwingbumb)) {
        Instantiate(*bomb, Object().Child(0).Position());
    }
    ShowObject(detonator, true);
    ShowObject(throwbtn, false);
}

void placebumb::explode() {
    // The mission is read before the blast starts, so nothing the blast does can change which
    // branch runs below.
    const int mission = StaticClass::levelIndex;
    GameObject* placed = FindWithTag("bomb");
    Bomb* bomb = placed ? placed->Get<Bomb>() : nullptr;
    // With no bomb found, nothing changes: the detonator stays as it is and can be used again.
    if (!bomb) return;
    bomb->startblast();
    if (mission == BridgeMission) {
        GameObject* bridge = FindWithTag("bridge");
        if (bridgebreak* pieces = bridge ? bridge->Get<bridgebreak>() : nullptr)
            pieces->destroy();
        else
            Debug::Warn("placebumb: no bridgebreak on an object tagged \"bridge\"");
        // Returning here skips the button swap below; the win is left to the bridge's own delayed
        // call.
        return;
    }
    Invoke("reactivatebtn", ReturnDelay);
    ShowObject(detonator, false);
}

void placebumb::reactivatebtn() { ShowObject(throwbtn, true); }

void placebumb::Bind(Binder& b) {
    b.Field("throwingbumb", &placebumb::throwingbumb);
    b.Operation("throwthebumb", &placebumb::throwthebumb);
    b.Operation("explode", &placebumb::explode);
    b.Operation("reactivatebtn", &placebumb::reactivatebtn);
}

}  // namespace prowl
