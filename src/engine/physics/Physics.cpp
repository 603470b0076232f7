// Physics: the static calls, forwarded to the current world's PhysicsWorld.
#include "engine/physics/Physics.h"

#include "engine/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace prowl {
namespace {
// Gives static access to physics by looking up the current world's PhysicsWorld afresh on every
// call. No state is kept here, so a change of current world takes effect with the next call.
PhysicsWorld& Current() { return World::Current().Service<PhysicsWorld>(); }
}  // namespace

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit, QueryTriggers triggers) {
    return Current().Raycast(origin, direction, maxDistance, hit, triggers);
}

// Builds a new list each time; frequent callers can reuse one through the overload below.
std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, QueryTriggers triggers) {
    std::vector<Collider*> out;
    Current().OverlapSphere(center, radius, out, triggers);
    return out;
}

size_t Physics::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, QueryTriggers triggers) {
    return Current().OverlapSphere(center, radius, out, triggers);
}

Vec3 Physics::Gravity() { return Current().Gravity(); }
void Physics::SetGravity(Vec3 gravity) { Current().SetGravity(gravity); }
void Physics::SyncTransforms() { Current().SyncTransforms(); }

}  // namespace prowl
