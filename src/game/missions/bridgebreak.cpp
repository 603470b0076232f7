// bridgebreak: the pieces freed to fall, and the win 6 s later unless the mission failed meanwhile.
#include "game/missions/bridgebreak.h"

#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/missions/MissionObjective.h"

namespace prowl {

void bridgebreak::destroy() {
    if (broken_) return;
    broken_ = true;
    for (GameObject* piece : Object().Children())
        if (Rigidbody* body = piece->Get<Rigidbody>()) {
            body->useGravity = true;
            body->isKinematic = false;
        }
    Invoke("breaknow", WinDelay);
}

void bridgebreak::breaknow() {
    GameObject* failed = levelfail.Get();
    if (failed && failed->ActiveInHierarchy()) return;
    CallMissionWin();
}

void bridgebreak::Bind(Binder& b) {
    b.ReadOnly("broken", &bridgebreak::Broken);
    b.Operation("destroy", &bridgebreak::destroy);
    b.Operation("breaknow", &bridgebreak::breaknow);
}

}  // namespace prowl
