// Dear: the flight and the touch that ends it.
#include "game/wildlife/Dear.h"

#include "engine/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/player/Move.h"

namespace prowl {

Dear::Dear() : Animal(WildKind::Deer, deardieExp) {}

bool Dear::Flee(float distance, float dt) {
    if (distance < 2.5f) canRun = false;
    // The controller is only asked for while the player is near enough to matter.
    if (distance > 6 || canAtk) {
        SetFlag(anm.Get(), RunFlag, false);
        return false;
    }
    if (Move* controller = PlayerController(); controller && controller->isCreep) {
        SetFlag(anm.Get(), RunFlag, false);
        return false;
    }
    if (!canRun) return false;
    SetFlag(anm.Get(), RunFlag, true);
    Object().Translate({0, 0, 15 * dt});
    return true;
}

void Dear::OnCollisionEnter(const Collision& collision) {
    if (collision.object && collision.object->CompareTag("Player")) canAtk = true;
}

void Dear::Bind(Binder& b) {
    b.Field("deardieExp", &Dear::deardieExp);
    b.Field("canAtk", &Dear::canAtk);
    b.Field("canRun", &Dear::canRun);
}

}  // namespace prowl
