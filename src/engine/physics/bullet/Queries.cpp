// Queries on the simulation: the result callbacks and what each query asks Bullet.
#include "engine/physics/bullet/Queries.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet/Conversions.h"

namespace prowl::bullet {
namespace {

// An infinite reach is cut to this, since the ray's end point must be finite.
constexpr float FarRay = 1e6f;
constexpr float RayBackOff = 0.05f;  // metres behind a ray's origin that still count as touching it (the convex margin)

bool QueryAccepts(const btBroadphaseProxy* proxy, QueryTriggers triggers) {
    // Inert volumes are refused whatever `triggers` says; trigger volumes count only with Collide.
    int g = proxy->m_collisionFilterGroup;
    if (g & GroupInert) return false;
    return triggers == QueryTriggers::Collide || !(g & GroupTriggers);
}

// The nearest ray hit with its triangle and world normal; `accept` says which volumes count.
template <typename Accept>
struct NearestRayCallback : btCollisionWorld::RayResultCallback {
    explicit NearestRayCallback(Accept a) : accept(a) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return accept(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Bullet skips whatever lies beyond this fraction, so each accepted hit replaces a farther
        // one, and part and normal always belong to the nearest.
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        // For a compound shape Bullet puts the child's index here, which SlotOf needs to find the
        // collider within a body. Shapes without parts give no info, hence -1.
        part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
    Accept accept;
    int part = -1;
    btVector3 normal{0, 1, 0};
};

// Called once per contact point, so a collider touched at several points is collected several
// times; OverlapSphere removes the repeats.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject* p, QueryTriggers t, std::vector<std::pair<uint64_t, Collider*>>& o)
        : probe(p), triggers(t), out(o) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return QueryAccepts(proxy, triggers); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports points that are near but apart; a distance of exactly 0 counts as
        // touching.
        if (cp.getDistance() > 0) return 0;
        // The probe can be on either side, and the part index must come from the same side as the
        // collider.
        bool probeFirst = w0->getCollisionObject() == probe;
        ColliderSlot* s = probeFirst ? SlotOf(w1->getCollisionObject(), index1) : SlotOf(w0->getCollisionObject(), index0);
        if (s) out.emplace_back(s->id, s->collider);
        return 0;
    }
    const btCollisionObject* probe;
    QueryTriggers triggers;
    std::vector<std::pair<uint64_t, Collider*>>& out;
};

// Character controllers meet static and kinematic solids, never their own volumes.
bool ControllerAccepts(const btBroadphaseProxy* proxy, int ownTag) {
    if (!(proxy->m_collisionFilterGroup & (GroupStatic | GroupKinematic | GroupTerrain))) return false;
    return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex2() != ownTag;
}

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    // The direction is normalized here, so `from` and `to` must differ; SweepController checks
    // that first.
    SweepCallback(const btVector3& from, const btVector3& to, int tag)
        : ClosestConvexResultCallback(from, to), ownTag(tag), direction((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return ControllerAccepts(proxy, ownTag); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // The direction is in world space, so the normal must be too before the two are compared.
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces the capsule slides along or leaves do not stop it.
        if (n.dot(direction) > btScalar(-1e-4)) return m_closestHitFraction;
        // Recorded only after the facing test, so a surface that was passed over cannot leave its
        // part behind for SlotOf.
        part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    int ownTag;
    btVector3 direction;
    int part = -1;
};

// Keeps the single deepest contact. Depth starts at 0, so points that only touch or are still
// apart never replace it.
struct DepenetrationCallback : btCollisionWorld::ContactResultCallback {
    DepenetrationCallback(const btCollisionObject* p, int tag) : probe(p), ownTag(tag) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return ControllerAccepts(proxy, ownTag); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() < depth) {
            depth = cp.getDistance();
            // Bullet's normal points from the second object to the first. It is flipped when the
            // probe is second, so that it always leads the probe out.
            normal = w0->getCollisionObject() == probe ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        }
        return 0;
    }
    const btCollisionObject* probe;
    int ownTag;
    btScalar depth = 0;
    btVector3 normal{0, 1, 0};
};

}  // namespace

bool Queries::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit, QueryTriggers triggers) {
    float length = direction.Length();
    // The negated comparisons also refuse NaN. An infinite `maxDistance` passes and is capped
    // below; a direction too short to divide by finds nothing.
    if (!Finite(origin) || !std::isfinite(length) || !(length > 1e-12f) || !(maxDistance > 0)) return false;
    Vec3 dir = direction / length;
    float reach = std::min(maxDistance, FarRay);
    // Bullet misses a surface the ray starts exactly on; starting a little behind the origin
    // lets a probe from an object standing on the ground find it (at distance 0).
    btVector3 from = Bt(origin - dir * RayBackOff), to = Bt(origin + dir * reach);
    NearestRayCallback cb([triggers](const btBroadphaseProxy* p) { return QueryAccepts(p, triggers); });
    world_.rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    ColliderSlot* s = SlotOf(cb.m_collisionObject, cb.part);
    if (!s) return false;
    if (hit) {
        // The fraction covers the back-off as well. With a reach of 10 the ray is 10.05 m long, so
        // 0.2 gives 2.01 - 0.05 = 1.96 m. A hit behind the origin would come out negative and is
        // reported as 0.
        float distance = std::max(0.0f, static_cast<float>(cb.m_closestHitFraction) * (reach + RayBackOff) - RayBackOff);
        *hit = {s->collider, s->object, s->attached, origin + dir * distance, ToVec(cb.normal.normalized()), distance};
    }
    return true;
}

size_t Queries::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, QueryTriggers triggers) {
    // Cleared before the checks, so a refused query also leaves `out` empty.
    out.clear();
    if (!Finite(center) || !std::isfinite(radius) || !(radius > 0)) return 0;
    btSphereShape sphere(radius);
    // The probe is never added to the world; it exists only for this test, as does its shape.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(center)));
    overlapScratch_.clear();
    OverlapCallback cb(&probe, triggers, overlapScratch_);
    world_.contactTest(&probe, cb);
    // Sorting brings repeats together, as std::unique needs, and puts the results in order of slot
    // id instead of the order Bullet met them.
    std::sort(overlapScratch_.begin(), overlapScratch_.end());
    overlapScratch_.erase(std::unique(overlapScratch_.begin(), overlapScratch_.end()), overlapScratch_.end());
    for (auto& [id, c] : overlapScratch_) out.push_back(c);
    return out.size();
}

bool Queries::SweepController(const ColliderSlot& s, Vec3 from, Vec3 to, SweepHit& hit) {
    // The squared limit is a move of 1e-7 m; anything shorter has no usable direction. NaN fails
    // the comparison too.
    if (!s.volume || !Finite(from) || !Finite(to) || !((to - from).LengthSquared() >= 1e-14f)) return false;
    auto* capsule = static_cast<btConvexShape*>(s.volume.get());
    SweepCallback cb(Bt(from), Bt(to), s.tag);
    // Both ends have the identity rotation, so the capsule stays upright and only its centre
    // moves.
    world_.convexSweepTest(capsule, btTransform(btQuaternion::getIdentity(), Bt(from)),
                           btTransform(btQuaternion::getIdentity(), Bt(to)), cb, 0);
    if (!cb.hasHit()) return false;
    ColliderSlot* other = SlotOf(cb.m_hitCollisionObject, cb.part);
    // The fraction is the share of the path travelled: 0.25 of a 2 m sweep stops the centre after
    // 0.5 m. The collider may be null even though something was hit.
    hit = {static_cast<float>(cb.m_closestHitFraction), ToVec(cb.m_hitPointWorld), ToVec(cb.m_hitNormalWorld.normalized()),
           other ? other->collider : nullptr};
    return true;
}

bool Queries::ProbeBelowController(const ColliderSlot& s, Vec3 from, float length, SweepHit& hit) {
    if (!Finite(from) || !std::isfinite(length) || !(length > 0)) return false;
    // Unlike Raycast, the ray starts exactly at `from`, so the fraction applies to `length`
    // directly: 0.5 of 0.4 m is 0.2 m below.
    btVector3 a = Bt(from), b = Bt(from - Vec3::Up() * length);
    NearestRayCallback cb([tag = s.tag](const btBroadphaseProxy* p) { return ControllerAccepts(p, tag); });
    world_.rayTest(a, b, cb);
    if (!cb.hasHit()) return false;
    ColliderSlot* other = SlotOf(cb.m_collisionObject, cb.part);
    hit = {static_cast<float>(cb.m_closestHitFraction), ToVec(a.lerp(b, cb.m_closestHitFraction)),
           ToVec(cb.normal.normalized()), other ? other->collider : nullptr};
    return true;
}

Vec3 Queries::DepenetrateController(const ColliderSlot& s, Vec3 center) {
    if (!s.volume || !Finite(center)) return center;
    btCollisionObject probe;
    probe.setCollisionShape(s.volume.get());
    // Each pass resolves only the deepest overlap, and that push can drive the capsule into
    // something else, as in a corner, so the test is repeated from the new centre. After four
    // passes the centre is returned even if some overlap remains.
    for (int i = 0; i < 4; ++i) {
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(center)));
        DepenetrationCallback cb(&probe, s.tag);
        world_.contactTest(&probe, cb);
        // Also ends the loop when nothing overlaps, as depth is then still 0. Overlaps up to 0.1
        // mm are left alone.
        if (cb.depth > btScalar(-1e-4)) break;
        // Depth is negative, so -0.03 with an upward normal lifts the centre by 0.03 m.
        center += ToVec(cb.normal) * static_cast<float>(-cb.depth);
    }
    return center;
}

}  // namespace prowl::bullet
