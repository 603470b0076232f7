// Physics: queries and settings of the current world's simulation (ray casts, overlaps).
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Math.h"

namespace prowl {

class Collider;
class GameObject;
class Rigidbody;

/// Whether a query sees trigger volumes.
enum class QueryTriggers : uint8_t { Ignore, Collide };

/// The nearest thing a ray met.
struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* object = nullptr;     ///< the collider's object
    Rigidbody* rigidbody = nullptr;   ///< the body moving the collider, if any
    Vec3 point;
    Vec3 normal;                      ///< the surface normal at the point
    float distance = 0;               ///< from the ray's origin, metres
};

/// Calls on the current world's PhysicsWorld. The first query of a frame, and the first after
/// each physics step or after colliders were enabled or disabled, brings every collider to
/// its object's placement; placements changed after that in the same frame are seen after
/// SyncTransforms() or the next step. A volume that contains a ray's origin is not hit by it.
/// A query with a NaN or an infinity in it finds nothing (a ray's reach may be infinite),
/// and a collider whose object has no finite placement is out of reach until it has one.
class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// The nearest solid collider along the ray within `maxDistance`. Triggers are skipped
    /// unless asked for: a ground probe should not stand on a water volume. A surface the
    /// origin lies on (or up to 5 cm behind it) is hit at distance 0, so a probe from the
    /// feet of an object standing on the ground finds the ground.
    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = Infinity, RaycastHit* hit = nullptr,
                        QueryTriggers triggers = QueryTriggers::Ignore);
    /// Every collider that overlaps the sphere, triggers included unless told otherwise, in
    /// the order they were enabled.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius,
                                                QueryTriggers triggers = QueryTriggers::Collide);
    /// The same into a caller's list (cleared first), allocation-free once it is big enough.
    static size_t OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out,
                                QueryTriggers triggers = QueryTriggers::Collide);
    /// m/s²; (0, −9.81, 0) by default.
    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);
    /// Carries every placement changed by code into the simulation now.
    static void SyncTransforms();
};

}  // namespace prowl
