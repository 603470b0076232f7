// Dear: the flight and the touch that ends it.
#include "game/wildlife/Dear.h"

#include "engine/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/player/Move.h"
#include "game/wildlife/Water.h"

namespace prowl {

Dear::Dear() : Animal(WildKind::Deer, deardieExp) {}

bool Dear::Flee(float distance, float dt) {
    if (distance < 2.5f) canRun = false;
    // The controller is only asked for while the player is near enough to matter. A carcass
    // runs nowhere (its health is gone a step before it is found dead).
    bool calm = distance > 6 || canAtk || IsDead();
    if (!calm)
        if (Move* controller = PlayerController(); controller && controller->isCreep) calm = true;
    if (calm) {
        SetFlag(anm.Get(), RunFlag, false);
        return false;
    }
    if (!canRun) return false;
    // It bolts along the ground, and not into water over its legs.
    Vec3 to = Stride(Object().Position(), Object().Forward() * (15 * dt));
    bool bolts = Water::DepthAt(to) <= wadeDepth;
    SetFlag(anm.Get(), RunFlag, bolts);
    if (bolts) Object().SetPosition(to);
    return bolts;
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
