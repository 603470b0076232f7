// Dear: the flight and the touch that ends it.
#include "game/wildlife/Dear.h"

#include "engine/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/player/Move.h"

namespace prowl {

Dear::Dear() : Animal(WildKind::Deer, deardieExp) {}

void Dear::Flee(float distance, float dt) {
    if (distance < 2.5f) canRun = false;
    Move* controller = PlayerController();
    if (distance > 6 || canAtk || (controller && controller->isCreep)) {
        SetFlag(RunFlag, false);
    } else if (canRun) {
        SetFlag(RunFlag, true);
        Object().Translate({0, 0, 15 * dt});
    }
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
