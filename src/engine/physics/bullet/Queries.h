// Queries on the simulation: rays, sphere overlaps, and the character controllers' sweeps.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/Slots.h"

namespace prowl::bullet {

/// Asks Bullet's world as it stands: the caller brings it up to date first. A query with a
/// non-finite number in it (a ray's origin, a sphere's radius, a sweep's end) finds nothing;
/// a ray's reach may be infinite.
class Queries {
public:
    explicit Queries(btCollisionWorld& world) : world_(world) {}

    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit, QueryTriggers triggers);
    size_t OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, QueryTriggers triggers);
    /// The controller's capsule swept from `from` to `to` (centres) against static and
    /// kinematic solids other than its own; surfaces it moves away from do not stop it.
    bool SweepController(const ColliderSlot& controller, Vec3 from, Vec3 to, SweepHit& hit);
    bool ProbeBelowController(const ColliderSlot& controller, Vec3 from, float length, SweepHit& hit);
    Vec3 DepenetrateController(const ColliderSlot& controller, Vec3 center);

private:
    btCollisionWorld& world_;
    std::vector<std::pair<uint64_t, Collider*>> overlapScratch_;
};

}  // namespace prowl::bullet
