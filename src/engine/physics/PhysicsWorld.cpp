// PhysicsWorld: Bullet behind the engine's API — volumes, bodies, stepping, reports and queries.
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"

namespace prowl {
namespace {

// Broadphase groups. Two volumes that never move on their own (static ones, and kinematic
// ones moved by code) cannot start touching through the simulation, so they are not paired;
// triggers that move meet everything, static triggers meet everything that moves. Terrain
// is the ground under everything: it blocks bodies but takes no part in trigger reports,
// which would otherwise fire for every volume near the ground in every step.
enum Group : int {
    GroupStatic = 1 << 0,
    GroupKinematic = 1 << 1,
    GroupDynamic = 1 << 2,
    GroupStaticTrigger = 1 << 3,
    GroupMovingTrigger = 1 << 4,
    GroupInert = 1 << 5,  // volumes that touch nothing (empty terrains, bodies without solids)
    GroupTerrain = 1 << 6,
};
constexpr int GroupTriggers = GroupStaticTrigger | GroupMovingTrigger;
constexpr int GroupAll = GroupStatic | GroupKinematic | GroupDynamic | GroupTriggers | GroupTerrain;

int MaskOf(int group) {
    switch (group) {
        case GroupTerrain: return GroupDynamic;
        case GroupStatic: return GroupDynamic | GroupMovingTrigger;
        case GroupKinematic: return GroupDynamic | GroupTriggers;
        case GroupDynamic: return GroupAll;
        case GroupStaticTrigger: return GroupKinematic | GroupDynamic | GroupMovingTrigger;
        case GroupMovingTrigger: return GroupAll & ~GroupTerrain;
        default: return 0;
    }
}

// What a Bullet object's user pointer names.
enum ObjectKind : int { KindCollider = 1, KindBody = 2 };

constexpr float MinimumMass = 1e-4f;
constexpr float MinimumExtent = 1e-3f;
constexpr float FarRay = 1e6f;
constexpr float RayBackOff = 0.05f;  // metres behind a ray's origin that still count as touching it (the convex margin)

btVector3 Bt(Vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion Bt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Vec3 ToVec(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
Quat ToQuat(const btQuaternion& q) {
    return Quat{static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
                static_cast<float>(q.w())}.Normalized();
}
Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

/// A rigid placement (position and rotation).
struct Pose {
    Vec3 position;
    Quat rotation;
};
Pose Compose(const Pose& a, const Pose& b) {
    return {a.position + a.rotation * b.position, (a.rotation * b.rotation).Normalized()};
}
Pose Inverse(const Pose& a) {
    Quat inv = a.rotation.Inverse();
    return {inv * -a.position, inv};
}
btTransform ToBt(const Pose& p) { return btTransform(Bt(p.rotation), Bt(p.position)); }
Pose ToPose(const btTransform& t) { return {ToVec(t.getOrigin()), ToQuat(t.getRotation())}; }
Pose WorldPose(const GameObject& o) { return {o.Position(), o.Rotation()}; }

// Changes whenever the placement of the object or of any ancestor below `stop` changes
// (placement versions only grow, and the serials tell the chain's members apart).
uint64_t ChainSignature(const GameObject* o, const GameObject* stop) {
    uint64_t h = 1469598103934665603ull;
    for (; o && o != stop; o = o->Parent()) {
        h ^= (o->Serial() << 32) ^ o->PlacementVersion();
        h *= 1099511628211ull;
    }
    return h;
}

// Bullet's damping is the fraction of velocity lost per second; drag is per step of 0.02 s.
btScalar DampingOf(float drag) {
    constexpr float dt = TimeState::FixedDeltaTime;
    float keep = std::pow(std::max(0.0f, 1 - drag * dt), 1 / dt);
    return std::clamp(1 - keep, 0.0f, 1.0f);
}

// Body tags: rigid bodies and controllers count up from 1; hierarchies without a body are
// named after their root, in a range of their own.
constexpr int TagMask = 0x3fffffff;
int RootTag(const GameObject& root) { return static_cast<int>(root.Serial() & TagMask) | (TagMask + 1); }

bool IsConvex(ColliderShape::Kind k) {
    return k == ColliderShape::Kind::Box || k == ColliderShape::Kind::Sphere || k == ColliderShape::Kind::Capsule;
}

}  // namespace

struct BodySlot;

/// The physics world's record of one enabled collider.
struct ColliderSlot {
    Collider* collider = nullptr;
    CharacterController* controller = nullptr;
    GameObject* object = nullptr;
    uint64_t id = 0;    // identity in contact pairs; renewed when the collider changes kind
    int tag = 0;        // body tag a controller gives the volumes under it
    size_t index = 0;   // place in Impl::colliders
    bool built = false;
    bool needsBuild = true;
    // what the Bullet volume was built from
    ColliderShape shape;
    Vec3 center;
    Vec3 scale{1, 1, 1};
    bool trigger = false;
    GameObject* parent = nullptr;
    uint64_t signature = 0;          // placement chain of the object
    uint64_t relativeSignature = 0;  // placement chain up to the body's object
    std::unique_ptr<btCollisionShape> volume;
    std::vector<float> heights;      // terrain samples, as the Bullet shape reads them
    int gridColumns = 0, gridRows = 0;
    Vec3 gridScale;                  // metres per sample step along x and z, and per height unit
    float gridMid = 0;               // the height Bullet centres the grid on
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshData;
    Vec3 shapeOffset;  // from the collider's frame to the Bullet shape's origin, local units
    // where the volume lives: a solid part of a body, or an object of its own
    BodySlot* body = nullptr;
    std::unique_ptr<btRigidBody> own;
    int group = 0;
    bool moving = false;
    int ownerTag = 0;              // its body: rigid body, controller, else its hierarchy
    GameObject* root = nullptr;
    Rigidbody* attached = nullptr;
    uint64_t pairedInReport = ~0ull;  // the last report that found it in a pair
};

/// The physics world's record of one enabled rigid body.
struct BodySlot {
    Rigidbody* rigidbody = nullptr;
    GameObject* object = nullptr;
    int tag = 0;
    size_t index = 0;  // place in Impl::bodies
    bool dirty = true;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<ColliderSlot*> parts;  // in compound child order
    Pose principal;                    // the body's frame in its object's frame
    uint64_t signature = 0;
    // settings as last applied
    float mass = 0;
    bool kinematic = false;
    bool gravity = true;
    bool freeze = false;
    float drag = 0;
    float angularDrag = 0;
    float friction = 0.5f;
    bool wasActive = false;
    Vec3 preStepVelocity;
};

namespace {

/// Keeps volumes of one body from meeting, on top of the group masks.
struct OverlapFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
            !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
            return false;
        int ta = static_cast<const btCollisionObject*>(a->m_clientObject)->getUserIndex2();
        int tb = static_cast<const btCollisionObject*>(b->m_clientObject)->getUserIndex2();
        return ta == 0 || ta != tb;
    }
};

ColliderSlot* SlotOf(const btCollisionObject* o, int index) {
    if (o->getUserIndex() == KindCollider) return static_cast<ColliderSlot*>(o->getUserPointer());
    if (o->getUserIndex() != KindBody) return nullptr;
    auto* b = static_cast<BodySlot*>(o->getUserPointer());
    if (b->parts.empty()) return nullptr;
    if (!b->compound) return b->parts.front();
    return index >= 0 && index < static_cast<int>(b->parts.size()) ? b->parts[index] : nullptr;
}

bool IsCompound(const btCollisionObject* o) {
    return o->getUserIndex() == KindBody && static_cast<BodySlot*>(o->getUserPointer())->compound;
}

bool QueryAccepts(const btBroadphaseProxy* proxy, QueryTriggers triggers) {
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
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
    Accept accept;
    int part = -1;
    btVector3 normal{0, 1, 0};
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject* p, QueryTriggers t, std::vector<std::pair<uint64_t, Collider*>>& o)
        : probe(p), triggers(t), out(o) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return QueryAccepts(proxy, triggers); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0) return 0;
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
    SweepCallback(const btVector3& from, const btVector3& to, int tag)
        : ClosestConvexResultCallback(from, to), ownTag(tag), direction((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return ControllerAccepts(proxy, ownTag); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces the capsule slides along or leaves do not stop it.
        if (n.dot(direction) > btScalar(-1e-4)) return m_closestHitFraction;
        part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    int ownTag;
    btVector3 direction;
    int part = -1;
};

struct DepenetrationCallback : btCollisionWorld::ContactResultCallback {
    DepenetrationCallback(const btCollisionObject* p, int tag) : probe(p), ownTag(tag) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return ControllerAccepts(proxy, ownTag); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() < depth) {
            depth = cp.getDistance();
            normal = w0->getCollisionObject() == probe ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        }
        return 0;
    }
    const btCollisionObject* probe;
    int ownTag;
    btScalar depth = 0;
    btVector3 normal{0, 1, 0};
};

// Boxes on terrain, the commonest contact in the game, without a convex test per triangle:
// each box corner is measured against the surface under it, and each terrain sample under
// the box's footprint against the box, which covers bumps smaller than the box.
bool TerrainSurface(const ColliderSlot& t, float x, float z, float& height, Vec3& normal) {
    float gx = x / t.gridScale.x + (t.gridColumns - 1) * 0.5f;
    float gz = z / t.gridScale.z + (t.gridRows - 1) * 0.5f;
    if (!(gx >= 0 && gz >= 0 && gx <= t.gridColumns - 1 && gz <= t.gridRows - 1)) return false;
    int c = std::min(static_cast<int>(gx), t.gridColumns - 2);
    int r = std::min(static_cast<int>(gz), t.gridRows - 2);
    float u = gx - c, v = gz - r;
    auto h = [&](int cc, int rr) { return (t.heights[static_cast<size_t>(rr) * t.gridColumns + cc] - t.gridMid) * t.gridScale.y; };
    float sx = t.gridScale.x, sz = t.gridScale.z;
    // The same split as Bullet's grid: the diagonal runs from (c + 1, r) to (c, r + 1).
    if (u + v <= 1) {
        float h00 = h(c, r), h10 = h(c + 1, r), h01 = h(c, r + 1);
        height = h00 + u * (h10 - h00) + v * (h01 - h00);
        normal = Vec3{-sz * (h10 - h00), sx * sz, -sx * (h01 - h00)}.Normalized();
    } else {
        float h11 = h(c + 1, r + 1), h10 = h(c + 1, r), h01 = h(c, r + 1);
        height = h11 + (1 - u) * (h01 - h11) + (1 - v) * (h10 - h11);
        normal = Vec3{sz * (h01 - h11), sx * sz, sx * (h10 - h11)}.Normalized();
    }
    return true;
}

class BoxTerrainAlgorithm : public btActivatingCollisionAlgorithm {
public:
    BoxTerrainAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* w0,
                        const btCollisionObjectWrapper* w1, bool swapped)
        : btActivatingCollisionAlgorithm(ci, w0, w1), swapped_(swapped) {}
    ~BoxTerrainAlgorithm() override {
        if (manifold_) m_dispatcher->releaseManifold(manifold_);
    }

    void processCollision(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        const btCollisionObjectWrapper* boxWrap = swapped_ ? w1 : w0;
        const btCollisionObjectWrapper* terrainWrap = swapped_ ? w0 : w1;
        auto* terrain = static_cast<const ColliderSlot*>(terrainWrap->getCollisionShape()->getUserPointer());
        if (!terrain || terrain->gridColumns < 2) return;
        if (!manifold_) manifold_ = m_dispatcher->getNewManifold(w0->getCollisionObject(), w1->getCollisionObject());
        result->setPersistentManifold(manifold_);

        const btTransform& terrainWorld = terrainWrap->getWorldTransform();
        btTransform boxToTerrain = terrainWorld.inverseTimes(boxWrap->getWorldTransform());
        btVector3 half = static_cast<const btBoxShape*>(boxWrap->getCollisionShape())->getHalfExtentsWithMargin();
        btScalar reach = manifold_->getContactBreakingThreshold();
        btVector3 lo(BT_LARGE_FLOAT, 0, BT_LARGE_FLOAT), hi(-BT_LARGE_FLOAT, 0, -BT_LARGE_FLOAT);
        for (int i = 0; i < 8; ++i) {
            btVector3 corner(i & 1 ? half.x() : -half.x(), i & 2 ? half.y() : -half.y(), i & 4 ? half.z() : -half.z());
            btVector3 p = boxToTerrain * corner;
            lo.setMin(p);
            hi.setMax(p);
            float height;
            Vec3 n;
            if (!TerrainSurface(*terrain, p.x(), p.z(), height, n)) continue;
            btScalar distance = (p.y() - height) * n.y;
            if (distance >= reach) continue;
            btVector3 normal = terrainWorld.getBasis() * Bt(n);
            btVector3 onTerrain = terrainWorld * (p - Bt(n) * distance);
            Add(result, normal, onTerrain, terrainWorld * p, distance);
        }
        // Samples poking into the box between its corners.
        int c0 = std::max(0, static_cast<int>(std::ceil(lo.x() / terrain->gridScale.x + (terrain->gridColumns - 1) * 0.5f)));
        int c1 = std::min(terrain->gridColumns - 1, static_cast<int>(std::floor(hi.x() / terrain->gridScale.x + (terrain->gridColumns - 1) * 0.5f)));
        int r0 = std::max(0, static_cast<int>(std::ceil(lo.z() / terrain->gridScale.z + (terrain->gridRows - 1) * 0.5f)));
        int r1 = std::min(terrain->gridRows - 1, static_cast<int>(std::floor(hi.z() / terrain->gridScale.z + (terrain->gridRows - 1) * 0.5f)));
        if ((c1 - c0 + 1) * (r1 - r0 + 1) <= MaximumFootprintSamples) {
            btTransform terrainToBox = boxToTerrain.inverse();
            const btMatrix3x3& boxBasis = boxWrap->getWorldTransform().getBasis();
            for (int r = r0; r <= r1; ++r) {
                for (int c = c0; c <= c1; ++c) {
                    btVector3 sample((c - (terrain->gridColumns - 1) * 0.5f) * terrain->gridScale.x,
                                     (terrain->heights[static_cast<size_t>(r) * terrain->gridColumns + c] - terrain->gridMid) * terrain->gridScale.y,
                                     (r - (terrain->gridRows - 1) * 0.5f) * terrain->gridScale.z);
                    btVector3 q = terrainToBox * sample;
                    btVector3 depth = half - q.absolute();
                    if (depth.x() <= 0 || depth.y() <= 0 || depth.z() <= 0) continue;
                    int axis = depth.minAxis();
                    btVector3 outward(0, 0, 0);
                    outward[axis] = q[axis] < 0 ? -1 : 1;
                    // The box leaves the sample through its nearest face.
                    btVector3 normal = boxBasis * -outward;
                    btVector3 onTerrain = terrainWorld * sample;
                    Add(result, normal, onTerrain, onTerrain - normal * depth[axis], -depth[axis]);
                }
            }
        }
        result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&, btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& out) override {
        if (manifold_) out.push_back(manifold_);
    }

    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* w0,
                                                       const btCollisionObjectWrapper* w1) override {
            void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(BoxTerrainAlgorithm));
            return new (memory) BoxTerrainAlgorithm(ci, w0, w1, m_swapped);
        }
    };

private:
    static constexpr int MaximumFootprintSamples = 256;

    // `normal` points from the terrain toward the box; Bullet wants it on its second object.
    void Add(btManifoldResult* result, const btVector3& normal, const btVector3& onTerrain, const btVector3& onBox,
             btScalar distance) const {
        if (swapped_) result->addContactPoint(-normal, onBox, distance);
        else result->addContactPoint(normal, onTerrain, distance);
    }

    btPersistentManifold* manifold_ = nullptr;
    bool swapped_;
};

/// Two colliders in contact during a step, ordered by identity.
struct Pair {
    uint64_t a = 0, b = 0;
    ColliderSlot* slotA = nullptr;
    ColliderSlot* slotB = nullptr;
    const btPersistentManifold* manifold = nullptr;
    bool aIsBody0 = true;
    bool trigger = false;
    bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool SameAs(const Pair& o) const { return a == o.a && b == o.b; }
};

/// What the other side of an ended trigger pair is shown when the collider itself is gone.
struct Snapshot {
    std::string name, tag;
    Vec3 position;
    Quat rotation;
    bool trigger = false;
};

struct PendingExit {
    Ref<Collider> a, b;
    Snapshot snapA, snapB;
};

enum class EventKind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

struct Event {
    EventKind kind;
    Ref<Collider> a, b;
    int collision = -1;  // into Impl::collisions: what a sees, what b sees
};

/// The stand-in's volume: a box of no size.
class DepartedCollider : public Collider {
    PROWL_COMPONENT(DepartedCollider, Collider)
public:
    ColliderShape Shape() const override { return {ColliderShape::Kind::Box, {}, 0}; }
};

}  // namespace

struct PhysicsWorld::Impl {
    explicit Impl(World& w)
        : world(w), dispatcher(&config), dynamics(&dispatcher, &broadphase, &solver, &config) {
        dynamics.setGravity(Bt(gravity));
        // Sleeping and static volumes keep their bounds; moved ones are updated one by one.
        dynamics.setForceUpdateAllAabbs(false);
        dynamics.getPairCache()->setOverlapFilterCallback(&filter);
        // Bounds stretched half a body along the motion: a walking body re-enters the
        // broadphase every few steps instead of every step.
        broadphase.setVelocityPrediction(0.5f);
        terrainBox.m_swapped = true;
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, TERRAIN_SHAPE_PROXYTYPE, &boxTerrain);
        dispatcher.registerCollisionCreateFunc(TERRAIN_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &terrainBox);
    }
    ~Impl() {
        for (auto& s : colliders) {
            if (s->own) dynamics.removeRigidBody(s->own.get());
            s->collider->slot_ = nullptr;
        }
        for (auto& b : bodies) {
            if (b->body) dynamics.removeRigidBody(b->body.get());
            b->rigidbody->state_.slot = nullptr;
        }
    }

    World& world;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics;
    OverlapFilter filter;
    BoxTerrainAlgorithm::CreateFunc boxTerrain, terrainBox;
    Vec3 gravity{0, -9.81f, 0};

    std::vector<std::unique_ptr<ColliderSlot>> colliders;
    std::vector<std::unique_ptr<BodySlot>> bodies;
    uint64_t nextId = 1;
    int nextTag = 1;
    // Queries bring the simulation up to date once per frame and physics step, or at once
    // after something was enabled or disabled or a step moved bodies.
    bool queriesStale = true;
    bool stepping = false;
    uint64_t syncedFrame = ~0ull;
    double syncedStepTime = -1;

    std::vector<Pair> active, current;
    uint64_t reports = 0;  // reports made so far
    std::vector<Event> events;
    std::vector<std::array<Collision, 2>> collisions;
    std::vector<PendingExit> pendingExits, deliveringExits;
    std::vector<std::unique_ptr<GameObject>> standIns;
    std::vector<std::pair<uint64_t, Collider*>> overlapScratch;

    int NewTag() {
        nextTag = (nextTag & TagMask) ? nextTag : 1;
        return nextTag++;
    }

    // --- building ---------------------------------------------------------------------------
    void MarkSubtree(GameObject& root, const Rigidbody* leaving) {
        for (auto& c : root.Components()) {
            auto* col = dynamic_cast<Collider*>(c.get());
            if (!col || !col->slot_) continue;
            col->slot_->needsBuild = true;
            if (leaving && col->slot_->attached == leaving) col->slot_->attached = nullptr;
        }
        for (GameObject* child : root.Children()) MarkSubtree(*child, leaving);
    }

    Pose VolumePose(const ColliderSlot& s) const {
        Pose obj = WorldPose(*s.object);
        if (s.controller) return {obj.position + obj.rotation * Scale(s.scale, s.center), Quat{}};
        return {obj.position + obj.rotation * Scale(s.scale, s.center + s.shapeOffset), obj.rotation};
    }

    Pose PartPose(const ColliderSlot& s, const BodySlot& b) const {
        return Compose(Inverse(WorldPose(*b.object)), VolumePose(s));
    }

    void CreateVolume(ColliderSlot& s) {
        Vec3 sc = Abs(s.scale);
        Vec3 d = Abs(s.shape.dimensions);
        s.shapeOffset = {};
        switch (s.shape.kind) {
            case ColliderShape::Kind::Box: {
                Vec3 half = Scale(d, sc) * 0.5f;
                half = {std::max(half.x, MinimumExtent), std::max(half.y, MinimumExtent), std::max(half.z, MinimumExtent)};
                auto box = std::make_unique<btBoxShape>(Bt(half));
                // The margin lies inside the box; thin boxes get a thinner one.
                box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
                s.volume = std::move(box);
                return;
            }
            case ColliderShape::Kind::Sphere:
                s.volume = std::make_unique<btSphereShape>(std::max(MinimumExtent, d.x * std::max({sc.x, sc.y, sc.z})));
                return;
            case ColliderShape::Kind::Capsule: {
                float r = std::max(MinimumExtent, d.x * std::max(sc.x, sc.z));
                float straight = std::max(0.0f, d.y * sc.y - 2 * r);
                s.volume = std::make_unique<btCapsuleShape>(r, straight);
                return;
            }
            case ColliderShape::Kind::Heightfield: {
                auto* t = dynamic_cast<TerrainCollider*>(s.collider);
                if (!t || t->Columns() < 2 || t->Rows() < 2) break;
                s.heights = t->Heights();
                auto [lo, hi] = std::minmax_element(s.heights.begin(), s.heights.end());
                float minH = *lo, maxH = *hi;
                auto field = std::make_unique<btHeightfieldTerrainShape>(t->Columns(), t->Rows(), s.heights.data(), minH,
                                                                        maxH, 1, false);
                float cell = t->CellSize();
                s.gridColumns = t->Columns();
                s.gridRows = t->Rows();
                s.gridScale = {cell * sc.x, sc.y, cell * sc.z};
                s.gridMid = (minH + maxH) * 0.5f;
                field->setLocalScaling(Bt(s.gridScale));
                field->setUserPointer(&s);
                field->buildAccelerator();
                // Bullet centres the grid on its bounds; the collider puts sample (0, 0) at center.
                s.shapeOffset = {(t->Columns() - 1) * cell * 0.5f, (minH + maxH) * 0.5f, (t->Rows() - 1) * cell * 0.5f};
                s.volume = std::move(field);
                return;
            }
            case ColliderShape::Kind::Mesh: {
                auto* m = dynamic_cast<MeshCollider*>(s.collider);
                if (!m || m->TriangleCount() == 0) break;
                s.meshVertices.clear();
                for (Vec3 v : m->Vertices()) {
                    Vec3 p = Scale(v, s.scale);
                    s.meshVertices.insert(s.meshVertices.end(), {p.x, p.y, p.z});
                }
                s.meshIndices.assign(m->Indices().begin(), m->Indices().end());
                s.meshData = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(m->TriangleCount()), s.meshIndices.data(), 3 * static_cast<int>(sizeof(int)),
                    static_cast<int>(m->Vertices().size()), s.meshVertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
                s.volume = std::make_unique<btBvhTriangleMeshShape>(s.meshData.get(), true, true);
                return;
            }
        }
        s.volume = std::make_unique<btEmptyShape>();
    }

    void AddStandalone(ColliderSlot& s, bool moving) {
        s.moving = moving;
        bool inert = s.volume->getShapeType() == EMPTY_SHAPE_PROXYTYPE;
        bool terrain = s.shape.kind == ColliderShape::Kind::Heightfield;
        s.group = inert       ? GroupInert
                  : s.trigger ? (moving ? GroupMovingTrigger : GroupStaticTrigger)
                  : terrain   ? GroupTerrain
                              : (moving ? GroupKinematic : GroupStatic);
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, s.volume.get());
        info.m_startWorldTransform = ToBt(VolumePose(s));
        s.own = std::make_unique<btRigidBody>(info);
        int flags = s.own->getCollisionFlags();
        if (moving) flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
        if (s.trigger || inert) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        s.own->setCollisionFlags(flags);
        s.own->setUserPointer(&s);
        s.own->setUserIndex(KindCollider);
        s.own->setUserIndex2(s.ownerTag);
        dynamics.addRigidBody(s.own.get(), s.group, MaskOf(s.group));
        // Static triggers stay awake so bodies resting in them are still tested; static
        // solids sleep so resting bodies on them cost nothing.
        s.own->forceActivationState(s.group == GroupStatic || s.group == GroupTerrain ? ISLAND_SLEEPING : ACTIVE_TAG);
    }

    void Build(ColliderSlot& s) {
        Collider& c = *s.collider;
        s.shape = c.Shape();
        s.center = c.center;
        s.scale = s.object->LossyScale();
        s.trigger = c.isTrigger && !s.controller;
        s.parent = s.object->Parent();
        CreateVolume(s);

        BodySlot* owner = nullptr;
        s.ownerTag = s.controller ? s.tag : 0;
        s.attached = nullptr;
        for (GameObject* o = s.object; o && !s.controller && !s.ownerTag; o = o->Parent()) {
            for (auto& comp : o->Components()) {
                if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->state_.slot) {
                    owner = rb->state_.slot;
                    s.ownerTag = owner->tag;
                    s.attached = rb;
                    break;
                }
                if (auto* cc = dynamic_cast<CharacterController*>(comp.get()); cc && cc->slot_) {
                    s.ownerTag = cc->slot_->tag;
                    break;
                }
            }
        }
        bool carried = s.ownerTag != 0;
        // Volumes of a hierarchy that no body carries make one body too: a character's bite
        // volume does not meet the character.
        s.root = &s.object->Root();
        if (!s.ownerTag) s.ownerTag = RootTag(*s.root);
        if (owner && !s.trigger && IsConvex(s.shape.kind)) {
            s.body = owner;
            owner->parts.push_back(&s);
            owner->dirty = true;
        } else {
            AddStandalone(s, carried);
        }
        s.signature = ChainSignature(s.object, nullptr);
        s.relativeSignature = s.body ? ChainSignature(s.object, s.body->object) : 0;
        s.built = true;
        s.needsBuild = false;
    }

    void Unbuild(ColliderSlot& s) {
        if (BodySlot* b = s.body) {
            b->parts.erase(std::find(b->parts.begin(), b->parts.end(), &s));
            s.body = nullptr;
            // Rebuilt now: the body's shape still refers to this volume.
            if (b->body) BuildBody(*b);
        }
        if (s.own) {
            dynamics.removeRigidBody(s.own.get());
            s.own.reset();
        }
        s.volume.reset();
        s.meshData.reset();
        s.heights.clear();
        s.built = false;
    }

    void ApplySettings(BodySlot& b) {
        Rigidbody& rb = *b.rigidbody;
        btRigidBody& body = *b.body;
        b.gravity = rb.useGravity;
        b.freeze = rb.freezeRotation;
        b.drag = rb.drag;
        b.angularDrag = rb.angularDrag;
        b.friction = rb.friction;
        body.setFriction(b.friction);
        int flags = body.getFlags();
        body.setFlags(b.gravity ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(b.gravity && !b.kinematic ? Bt(gravity) : btVector3(0, 0, 0));
        body.setDamping(DampingOf(b.drag), DampingOf(b.angularDrag));
        body.setAngularFactor(b.freeze ? 0 : 1);
        if (b.freeze) body.setAngularVelocity(btVector3(0, 0, 0));
    }

    btVector3 InertiaOf(const BodySlot& b, float mass) const {
        btVector3 inertia(mass, mass, mass);
        if (!b.parts.empty()) b.body->getCollisionShape()->calculateLocalInertia(mass, inertia);
        return inertia;
    }

    void BuildBody(BodySlot& b) {
        Rigidbody& rb = *b.rigidbody;
        Vec3 v = rb.state_.velocity, w = rb.state_.angularVelocity;
        if (b.body) {
            v = ToVec(b.body->getLinearVelocity());
            w = ToVec(b.body->getAngularVelocity());
            dynamics.removeRigidBody(b.body.get());
            b.body.reset();
        }
        b.compound.reset();
        btCollisionShape* shape = nullptr;
        Pose principal;
        if (b.parts.empty()) {
            if (!b.empty) b.empty = std::make_unique<btEmptyShape>();
            shape = b.empty.get();
        } else if (b.parts.size() == 1) {
            principal = PartPose(*b.parts[0], b);
            shape = b.parts[0]->volume.get();
        } else {
            Vec3 centroid;
            for (ColliderSlot* p : b.parts) centroid += PartPose(*p, b).position;
            principal.position = centroid / static_cast<float>(b.parts.size());
            b.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.parts.size()));
            for (ColliderSlot* p : b.parts)
                b.compound->addChildShape(ToBt(Compose(Inverse(principal), PartPose(*p, b))), p->volume.get());
            shape = b.compound.get();
        }
        b.principal = principal;
        rb.state_.centerOfMass = principal.position;
        b.kinematic = rb.isKinematic;
        b.mass = std::max(rb.mass, MinimumMass);

        btRigidBody::btRigidBodyConstructionInfo info(b.kinematic ? 0 : b.mass, nullptr, shape);
        info.m_startWorldTransform = ToBt(Compose(WorldPose(*b.object), principal));
        b.body = std::make_unique<btRigidBody>(info);
        if (!b.kinematic) b.body->setMassProps(b.mass, InertiaOf(b, b.mass));
        b.body->updateInertiaTensor();
        int flags = b.body->getCollisionFlags();
        if (b.kinematic) flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
        if (b.parts.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        b.body->setCollisionFlags(flags);
        b.body->setUserPointer(&b);
        b.body->setUserIndex(KindBody);
        b.body->setUserIndex2(b.tag);
        ApplySettings(b);
        int group = b.parts.empty() ? GroupInert : b.kinematic ? GroupKinematic : GroupDynamic;
        dynamics.addRigidBody(b.body.get(), group, MaskOf(group));
        ApplySettings(b);  // adding resets gravity of bodies that use the world's
        if (!b.kinematic) {
            b.body->setLinearVelocity(Bt(v));
            b.body->setAngularVelocity(b.freeze ? btVector3(0, 0, 0) : Bt(w));
        }
        b.body->activate(true);
        b.signature = ChainSignature(b.object, nullptr);
        b.dirty = false;
    }

    // --- bringing Bullet up to date ---------------------------------------------------------
    void MoveStandalone(ColliderSlot& s) {
        btTransform t = ToBt(VolumePose(s));
        if (!s.moving) {
            // A static volume moved by code is kinematic from now on.
            dynamics.removeRigidBody(s.own.get());
            s.moving = true;
            if (s.group == GroupStatic) s.group = GroupKinematic;
            if (s.group == GroupStaticTrigger) s.group = GroupMovingTrigger;
            s.own->setCollisionFlags((s.own->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                     btCollisionObject::CF_KINEMATIC_OBJECT);
            s.own->setInterpolationWorldTransform(t);
            dynamics.addRigidBody(s.own.get(), s.group, MaskOf(s.group));
        }
        s.own->setWorldTransform(t);
        s.own->activate(true);
        if (!stepping) dynamics.updateSingleAabb(s.own.get());
    }

    void PollBody(BodySlot& b) {
        Rigidbody& rb = *b.rigidbody;
        if (rb.isKinematic != b.kinematic) {
            BuildBody(b);
            return;
        }
        if (!b.kinematic && std::max(rb.mass, MinimumMass) != b.mass) {
            b.mass = std::max(rb.mass, MinimumMass);
            b.body->setMassProps(b.mass, InertiaOf(b, b.mass));
            b.body->updateInertiaTensor();
            ApplySettings(b);
        }
        if (rb.useGravity != b.gravity || rb.freezeRotation != b.freeze || rb.drag != b.drag ||
            rb.angularDrag != b.angularDrag || rb.friction != b.friction) {
            ApplySettings(b);
            b.body->activate(true);
        }
        uint64_t sig = ChainSignature(b.object, nullptr);
        if (sig == b.signature) return;
        b.signature = sig;
        btTransform t = ToBt(Compose(WorldPose(*b.object), b.principal));
        b.body->setWorldTransform(t);
        // A dynamic body is teleported; a kinematic one sweeps there, so Bullet derives the
        // velocity it pushes with.
        if (!b.kinematic) b.body->setInterpolationWorldTransform(t);
        b.body->activate(true);
        if (!stepping) dynamics.updateSingleAabb(b.body.get());
    }

    void Prepare(bool step) {
        // A step refreshes the bounds of everything awake itself; queries need them now.
        stepping = step;
        for (size_t i = 0; i < colliders.size(); ++i) {
            ColliderSlot& s = *colliders[i];
            Collider& c = *s.collider;
            if (s.built && !s.needsBuild) {
                if ((c.isTrigger && !s.controller) != s.trigger) {
                    EndPairs(s);
                    s.id = nextId++;
                    s.needsBuild = true;
                } else if (!(c.Shape() == s.shape) || !(c.center == s.center)) {
                    s.needsBuild = true;
                }
            }
            if (!s.built || s.needsBuild) {
                if (s.built) Unbuild(s);
                Build(s);
                continue;
            }
            uint64_t sig = ChainSignature(s.object, nullptr);
            if (sig == s.signature) continue;
            s.signature = sig;
            if (s.object->Parent() != s.parent || &s.object->Root() != s.root || !(s.object->LossyScale() == s.scale)) {
                Unbuild(s);
                Build(s);
                continue;
            }
            if (s.body) {
                if (s.object == s.body->object) continue;
                uint64_t rel = ChainSignature(s.object, s.body->object);
                if (rel != s.relativeSignature) {
                    s.relativeSignature = rel;
                    s.body->dirty = true;
                }
                continue;
            }
            MoveStandalone(s);
        }
        for (size_t i = 0; i < bodies.size(); ++i) {
            BodySlot& b = *bodies[i];
            if (!b.body || b.dirty) BuildBody(b);
            else PollBody(b);
            if (!step) continue;
            Rigidbody::State& st = b.rigidbody->state_;
            if (!b.kinematic && (st.pendingForce != Vec3{} || st.pendingVelocityChange != Vec3{})) {
                b.body->activate(true);
                b.body->applyCentralForce(Bt(st.pendingForce));
                b.body->setLinearVelocity(b.body->getLinearVelocity() + Bt(st.pendingVelocityChange));
            }
            st.pendingForce = st.pendingVelocityChange = {};
            b.wasActive = b.body->isActive();
            b.preStepVelocity = ToVec(b.body->getLinearVelocity());
        }
        queriesStale = false;
    }

    void PrepareForQuery() {
        const TimeState& t = world.Time();
        if (!queriesStale && t.frameCount == syncedFrame && t.fixedTime == syncedStepTime) return;
        Prepare(false);
        syncedFrame = t.frameCount;
        syncedStepTime = t.fixedTime;
    }

    void WriteBack() {
        for (auto& bp : bodies) {
            BodySlot& b = *bp;
            if (!b.body) continue;
            Rigidbody::State& st = b.rigidbody->state_;
            if (b.kinematic) {
                st.velocity = ToVec(b.body->getLinearVelocity());
                st.angularVelocity = ToVec(b.body->getAngularVelocity());
                continue;
            }
            // A body that fell asleep in this step still moved during it.
            if (!b.body->isActive() && !b.wasActive) continue;
            if (b.freeze) {
                // Nothing turns the body: only its position changed.
                Vec3 origin = ToVec(b.body->getWorldTransform().getOrigin());
                b.object->SetPosition(origin - b.object->Rotation() * b.principal.position);
            } else {
                Pose obj = Compose(ToPose(b.body->getWorldTransform()), Inverse(b.principal));
                b.object->SetPosition(obj.position);
                b.object->SetRotation(obj.rotation);
            }
            b.signature = ChainSignature(b.object, nullptr);
            st.velocity = ToVec(b.body->getLinearVelocity());
            st.angularVelocity = ToVec(b.body->getAngularVelocity());
        }
    }

    // --- reports ----------------------------------------------------------------------------
    static Snapshot SnapshotOf(const ColliderSlot& s) {
        return {s.object->Name(), s.object->Tag(), s.object->Position(), s.object->Rotation(), s.trigger};
    }

    /// Ends every pair the slot is in; trigger pairs owe both sides an exit at the next report.
    void EndPairs(ColliderSlot& s) {
        if (s.pairedInReport != reports) return;  // in no pair: spares a scan per collider on unload
        for (const Pair& p : active) {
            if (p.slotA != &s && p.slotB != &s) continue;
            if (p.trigger)
                pendingExits.push_back({Ref<Collider>(p.slotA->collider), Ref<Collider>(p.slotB->collider),
                                        SnapshotOf(*p.slotA), SnapshotOf(*p.slotB)});
        }
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [&](const Pair& p) { return p.slotA == &s || p.slotB == &s; }),
                     active.end());
    }

    void AddPair(ColliderSlot* s0, ColliderSlot* s1, btPersistentManifold* m, int point) {
        if (!s0 || !s1 || s0 == s1) return;
        bool trigger = s0->trigger || s1->trigger;
        if (trigger) {
            // Triggers count only real overlap, not the near misses Bullet keeps as contacts.
            bool overlapping = false;
            for (int k = point < 0 ? 0 : point; k < (point < 0 ? m->getNumContacts() : point + 1); ++k)
                overlapping = overlapping || m->getContactPoint(k).getDistance() <= 0;
            if (!overlapping) return;
        }
        Pair p;
        p.aIsBody0 = s0->id < s1->id;
        p.slotA = p.aIsBody0 ? s0 : s1;
        p.slotB = p.aIsBody0 ? s1 : s0;
        p.a = p.slotA->id;
        p.b = p.slotB->id;
        p.manifold = m;
        p.trigger = trigger;
        current.push_back(p);
    }

    static bool IsTrigger(const btCollisionObject* o) {
        return o->getUserIndex() == KindCollider && static_cast<const ColliderSlot*>(o->getUserPointer())->trigger;
    }

    void Gather() {
        current.clear();
        int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            int points = m->getNumContacts();
            if (points == 0) continue;
            const btCollisionObject* o0 = m->getBody0();
            const btCollisionObject* o1 = m->getBody1();
            if (!IsCompound(o0) && !IsCompound(o1)) {
                AddPair(SlotOf(o0, 0), SlotOf(o1, 0), m, -1);
            } else {
                for (int k = 0; k < points; ++k) {
                    const btManifoldPoint& cp = m->getContactPoint(k);
                    AddPair(SlotOf(o0, cp.m_index0), SlotOf(o1, cp.m_index1), m, k);
                }
            }
            // Nothing pushes a trigger's contacts apart, so Bullet would keep stale deep points
            // long after the volumes parted: trigger pairs that will be tested again start
            // from scratch every step.
            if ((IsTrigger(o0) || IsTrigger(o1)) && (o0->isActive() || o1->isActive())) m->clearManifold();
        }
        std::sort(current.begin(), current.end());
        current.erase(std::unique(current.begin(), current.end(), [](const Pair& x, const Pair& y) { return x.SameAs(y); }),
                      current.end());
    }

    Vec3 VelocityOf(const ColliderSlot& s) const {
        if (s.body) return s.body->preStepVelocity;
        if (s.controller) return s.controller->Velocity();
        if (s.own && s.moving) return ToVec(s.own->getLinearVelocity());
        return {};
    }

    void PushCollision(const Pair& p) {
        std::array<Collision, 2> seen{};
        seen[0] = {p.slotB->collider, p.slotB->object, p.slotB->attached, VelocityOf(*p.slotB) - VelocityOf(*p.slotA), {}, 0};
        seen[1] = {p.slotA->collider, p.slotA->object, p.slotA->attached, VelocityOf(*p.slotA) - VelocityOf(*p.slotB), {}, 0};
        const btPersistentManifold* m = p.manifold;
        bool split = IsCompound(m->getBody0()) || IsCompound(m->getBody1());
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& cp = m->getContactPoint(k);
            if (split) {
                ColliderSlot* s0 = SlotOf(m->getBody0(), cp.m_index0);
                ColliderSlot* s1 = SlotOf(m->getBody1(), cp.m_index1);
                if (!((s0 == p.slotA && s1 == p.slotB) || (s0 == p.slotB && s1 == p.slotA))) continue;
            }
            Vec3 point = ToVec((cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * btScalar(0.5));
            // Bullet's normal points from body 1 toward body 0.
            Vec3 toward0 = ToVec(cp.m_normalWorldOnB);
            Vec3 towardA = p.aIsBody0 ? toward0 : -toward0;
            float separation = static_cast<float>(cp.getDistance());
            for (int side = 0; side < 2; ++side) {
                Collision& c = seen[side];
                if (c.contactCount == static_cast<int>(c.contacts.size())) continue;
                c.contacts[c.contactCount++] = {point, side == 0 ? towardA : -towardA, separation};
            }
        }
        collisions.push_back(seen);
        events.push_back({EventKind::CollisionEnter, Ref<Collider>(p.slotA->collider), Ref<Collider>(p.slotB->collider),
                          static_cast<int>(collisions.size() - 1)});
    }

    void PushEvent(EventKind kind, const Pair& p) {
        events.push_back({kind, Ref<Collider>(p.slotA->collider), Ref<Collider>(p.slotB->collider), -1});
    }

    void Compare() {
        events.clear();
        collisions.clear();
        size_t i = 0, j = 0;
        while (i < active.size() || j < current.size()) {
            if (j == current.size() || (i < active.size() && active[i] < current[j])) {
                if (active[i].trigger) PushEvent(EventKind::TriggerExit, active[i]);
                ++i;
            } else if (i == active.size() || current[j] < active[i]) {
                if (current[j].trigger) PushEvent(EventKind::TriggerEnter, current[j]);
                else PushCollision(current[j]);
                ++j;
            } else {
                if (current[j].trigger) PushEvent(EventKind::TriggerStay, current[j]);
                ++i;
                ++j;
            }
        }
        active.swap(current);
        ++reports;
        for (const Pair& p : active) p.slotA->pairedInReport = p.slotB->pairedInReport = reports;
    }

    void Send(EventKind kind, Collider& self, Collider& other, const Collision* collision) {
        GameObject& o = self.Object();
        switch (kind) {
            case EventKind::TriggerEnter:
                world.ForEachLiveBehaviour(o, HookTriggerEnter, [&](Behaviour& b) { b.OnTriggerEnter(other); });
                break;
            case EventKind::TriggerStay:
                world.ForEachLiveBehaviour(o, HookTriggerStay, [&](Behaviour& b) { b.OnTriggerStay(other); });
                break;
            case EventKind::TriggerExit:
                world.ForEachLiveBehaviour(o, HookTriggerExit, [&](Behaviour& b) { b.OnTriggerExit(other); });
                break;
            case EventKind::CollisionEnter:
                world.ForEachLiveBehaviour(o, HookCollisionEnter, [&](Behaviour& b) { b.OnCollisionEnter(*collision); });
                break;
        }
    }

    Collider& StandIn(const Snapshot& snap) {
        auto obj = std::make_unique<GameObject>(world, snap.name, 0);
        obj->SetTag(snap.tag);
        obj->SetPosition(snap.position);
        obj->SetRotation(snap.rotation);
        Collider& c = obj->Add<DepartedCollider>([&](DepartedCollider& d) { d.isTrigger = snap.trigger; });
        standIns.push_back(std::move(obj));
        return c;
    }

    void DeliverPendingExits() {
        deliveringExits.swap(pendingExits);
        for (PendingExit& x : deliveringExits) {
            Collider* a = x.a.Get();
            Collider* b = x.b.Get();
            if (!a && !b) continue;
            Collider& seenByA = b ? *b : StandIn(x.snapB);
            Collider& seenByB = a ? *a : StandIn(x.snapA);
            if (a) Send(EventKind::TriggerExit, *a, seenByA, nullptr);
            if (Collider* bb = x.b.Get()) Send(EventKind::TriggerExit, *bb, seenByB, nullptr);
        }
        deliveringExits.clear();
        // Nothing may keep a stand-in: they are detached and go now.
        standIns.clear();
    }

    void DeliverEvents() {
        for (const Event& e : events) {
            const Collision* seen = e.collision >= 0 ? collisions[e.collision].data() : nullptr;
            Collider* a = e.a.Get();
            Collider* b = e.b.Get();
            if (!a || !b) continue;
            Send(e.kind, *a, *b, seen);
            a = e.a.Get();
            b = e.b.Get();
            if (a && b) Send(e.kind, *b, *a, seen ? seen + 1 : nullptr);
        }
    }
};

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<Impl>(world)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::PhysicsStep(World&, float step) {
    impl_->Prepare(true);
    impl_->dynamics.stepSimulation(step, 0, step);
    impl_->WriteBack();
    impl_->queriesStale = true;
}

void PhysicsWorld::PhysicsReports(World&) {
    Impl& m = *impl_;
    m.Gather();
    m.Compare();
    m.DeliverPendingExits();
    m.DeliverEvents();
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit, QueryTriggers triggers) {
    Impl& m = *impl_;
    float length = direction.Length();
    if (!(length > 1e-12f) || !(maxDistance > 0)) return false;
    m.PrepareForQuery();
    Vec3 dir = direction / length;
    float reach = std::min(maxDistance, FarRay);
    // Bullet misses a surface the ray starts exactly on; starting a little behind the origin
    // lets a probe from an object standing on the ground find it (at distance 0).
    btVector3 from = Bt(origin - dir * RayBackOff), to = Bt(origin + dir * reach);
    NearestRayCallback cb([triggers](const btBroadphaseProxy* p) { return QueryAccepts(p, triggers); });
    m.dynamics.rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    ColliderSlot* s = SlotOf(cb.m_collisionObject, cb.part);
    if (!s) return false;
    if (hit) {
        float distance = std::max(0.0f, static_cast<float>(cb.m_closestHitFraction) * (reach + RayBackOff) - RayBackOff);
        *hit = {s->collider, s->object, s->attached, origin + dir * distance, ToVec(cb.normal.normalized()), distance};
    }
    return true;
}

size_t PhysicsWorld::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, QueryTriggers triggers) {
    Impl& m = *impl_;
    out.clear();
    if (!(radius > 0)) return 0;
    m.PrepareForQuery();
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(center)));
    m.overlapScratch.clear();
    OverlapCallback cb(&probe, triggers, m.overlapScratch);
    m.dynamics.contactTest(&probe, cb);
    std::sort(m.overlapScratch.begin(), m.overlapScratch.end());
    m.overlapScratch.erase(std::unique(m.overlapScratch.begin(), m.overlapScratch.end()), m.overlapScratch.end());
    for (auto& [id, c] : m.overlapScratch) out.push_back(c);
    return out.size();
}

Vec3 PhysicsWorld::Gravity() const { return impl_->gravity; }

void PhysicsWorld::SetGravity(Vec3 gravity) {
    Impl& m = *impl_;
    m.gravity = gravity;
    m.dynamics.setGravity(Bt(gravity));
    // Bullet only tells awake bodies; sleeping ones learn it here.
    for (auto& b : m.bodies)
        if (b->body) m.ApplySettings(*b);
}

void PhysicsWorld::SyncTransforms() {
    impl_->Prepare(false);
    impl_->syncedFrame = impl_->world.Time().frameCount;
    impl_->syncedStepTime = impl_->world.Time().fixedTime;
}

size_t PhysicsWorld::ColliderCount() const { return impl_->colliders.size(); }
size_t PhysicsWorld::BodyCount() const { return impl_->bodies.size(); }

void PhysicsWorld::Register(Collider& collider) {
    Impl& m = *impl_;
    if (collider.slot_) return;
    auto s = std::make_unique<ColliderSlot>();
    s->collider = &collider;
    s->controller = dynamic_cast<CharacterController*>(&collider);
    s->object = &collider.Object();
    s->id = m.nextId++;
    s->tag = m.NewTag();
    s->index = m.colliders.size();
    collider.slot_ = s.get();
    m.colliders.push_back(std::move(s));
    // Volumes under a controller become part of it.
    if (collider.slot_->controller) m.MarkSubtree(collider.Object(), nullptr);
    m.queriesStale = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    Impl& m = *impl_;
    ColliderSlot* s = collider.slot_;
    if (!s) return;
    m.EndPairs(*s);
    if (s->built) m.Unbuild(*s);
    bool controller = s->controller != nullptr;
    size_t i = s->index;
    std::unique_ptr<ColliderSlot> dying = std::move(m.colliders[i]);
    if (i + 1 != m.colliders.size()) {
        m.colliders[i] = std::move(m.colliders.back());
        m.colliders[i]->index = i;
    }
    m.colliders.pop_back();
    collider.slot_ = nullptr;
    if (controller) m.MarkSubtree(collider.Object(), nullptr);
    m.queriesStale = true;
}

void PhysicsWorld::Register(Rigidbody& body) {
    Impl& m = *impl_;
    if (body.state_.slot) return;
    auto b = std::make_unique<BodySlot>();
    b->rigidbody = &body;
    b->object = &body.Object();
    b->tag = m.NewTag();
    b->index = m.bodies.size();
    body.state_.slot = b.get();
    m.bodies.push_back(std::move(b));
    // The object's static colliders join the body at the next step.
    m.MarkSubtree(body.Object(), nullptr);
    m.queriesStale = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    Impl& m = *impl_;
    BodySlot* b = body.state_.slot;
    if (!b) return;
    // Its parts stand alone again from the next step on.
    for (ColliderSlot* p : b->parts) {
        p->body = nullptr;
        p->needsBuild = true;
    }
    b->parts.clear();
    if (b->body) m.dynamics.removeRigidBody(b->body.get());
    size_t i = b->index;
    std::unique_ptr<BodySlot> dying = std::move(m.bodies[i]);
    if (i + 1 != m.bodies.size()) {
        m.bodies[i] = std::move(m.bodies.back());
        m.bodies[i]->index = i;
    }
    m.bodies.pop_back();
    body.state_.slot = nullptr;
    m.MarkSubtree(body.Object(), &body);
    m.queriesStale = true;
}

void PhysicsWorld::SetVelocities(Rigidbody& body) {
    BodySlot* b = body.state_.slot;
    if (!b || !b->body || b->kinematic) return;
    b->body->setLinearVelocity(Bt(body.state_.velocity));
    b->body->setAngularVelocity(b->freeze ? btVector3(0, 0, 0) : Bt(body.state_.angularVelocity));
    b->body->activate(true);
}

bool PhysicsWorld::IsSleeping(const Rigidbody& body) const {
    BodySlot* b = body.state_.slot;
    return b && b->body && !b->body->isActive();
}

void PhysicsWorld::WakeUp(Rigidbody& body) {
    BodySlot* b = body.state_.slot;
    if (b && b->body) b->body->activate(true);
}

bool PhysicsWorld::SweepController(const CharacterController& controller, Vec3 from, Vec3 to, SweepHit& hit) {
    Impl& m = *impl_;
    m.PrepareForQuery();
    ColliderSlot* s = controller.slot_;
    if (!s || !s->volume || (to - from).LengthSquared() < 1e-14f) return false;
    auto* capsule = static_cast<btConvexShape*>(s->volume.get());
    SweepCallback cb(Bt(from), Bt(to), s->tag);
    m.dynamics.convexSweepTest(capsule, btTransform(btQuaternion::getIdentity(), Bt(from)),
                               btTransform(btQuaternion::getIdentity(), Bt(to)), cb, 0);
    if (!cb.hasHit()) return false;
    ColliderSlot* other = SlotOf(cb.m_hitCollisionObject, cb.part);
    hit = {static_cast<float>(cb.m_closestHitFraction), ToVec(cb.m_hitPointWorld), ToVec(cb.m_hitNormalWorld.normalized()),
           other ? other->collider : nullptr};
    return true;
}

bool PhysicsWorld::ProbeBelowController(const CharacterController& controller, Vec3 from, float length, SweepHit& hit) {
    Impl& m = *impl_;
    m.PrepareForQuery();
    ColliderSlot* s = controller.slot_;
    if (!s || !(length > 0)) return false;
    btVector3 a = Bt(from), b = Bt(from - Vec3::Up() * length);
    NearestRayCallback cb([tag = s->tag](const btBroadphaseProxy* p) { return ControllerAccepts(p, tag); });
    m.dynamics.rayTest(a, b, cb);
    if (!cb.hasHit()) return false;
    ColliderSlot* other = SlotOf(cb.m_collisionObject, cb.part);
    hit = {static_cast<float>(cb.m_closestHitFraction), ToVec(a.lerp(b, cb.m_closestHitFraction)),
           ToVec(cb.normal.normalized()), other ? other->collider : nullptr};
    return true;
}

Vec3 PhysicsWorld::DepenetrateController(const CharacterController& controller, Vec3 center) {
    Impl& m = *impl_;
    m.PrepareForQuery();
    ColliderSlot* s = controller.slot_;
    if (!s || !s->volume) return center;
    btCollisionObject probe;
    probe.setCollisionShape(s->volume.get());
    for (int i = 0; i < 4; ++i) {
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(center)));
        DepenetrationCallback cb(&probe, s->tag);
        m.dynamics.contactTest(&probe, cb);
        if (cb.depth > btScalar(-1e-4)) break;
        center += ToVec(cb.normal) * static_cast<float>(-cb.depth);
    }
    return center;
}

}  // namespace prowl
