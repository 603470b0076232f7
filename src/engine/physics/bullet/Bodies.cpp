// Bodies: building Bullet volumes and bodies from the components and keeping them in step.
#include "engine/physics/bullet/Bodies.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/bullet/Reports.h"

namespace prowl::bullet {
namespace {

constexpr float MinimumMass = 1e-4f;
constexpr float MinimumExtent = 1e-3f;
// Bullet takes a moving volume out of its simulation once its bounds measure a million
// metres across: half-sizes are held well below that.
constexpr float MaximumExtent = 1e5f;

float Extent(float e) { return std::clamp(e, MinimumExtent, MaximumExtent); }

void WarnOutside(const GameObject& o) {
    Debug::Warn("physics: " + o.Name() + " has no finite placement; its volumes are left out of the simulation until it has one");
}

// Changes whenever the placement of the object or of any ancestor below `stop` changes
// (placement versions only grow, and the serials tell the chain's members apart): a part
// of a body tells whether it moved within the body or with it.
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

// Slots are kept in no order: the last takes the place of the one that goes.
template <typename Slot>
void EraseSlot(std::vector<std::unique_ptr<Slot>>& slots, size_t i) {
    std::unique_ptr<Slot> dying = std::move(slots[i]);
    if (i + 1 != slots.size()) {
        slots[i] = std::move(slots.back());
        slots[i]->index = i;
    }
    slots.pop_back();
}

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

// Whether any volume of `o` may meet the trigger `s`; a body's solid parts are asked one by one.
bool MayMeet(const ColliderSlot& s, const btCollisionObject* o) {
    if (!s.sensing) return true;
    if (o->getUserIndex() == KindCollider) return Senses(s, *static_cast<const ColliderSlot*>(o->getUserPointer())->object);
    if (o->getUserIndex() != KindBody) return true;
    const auto& parts = static_cast<const BodySlot*>(o->getUserPointer())->parts;
    return std::any_of(parts.begin(), parts.end(), [&](const ColliderSlot* p) { return Senses(s, *p->object); });
}

// Pairs a sensing trigger cannot meet are not tested at all: testing them is most of what a
// herd's detectors would cost, only for the report to drop what they find. Asked every step,
// so a tag changed since counts at once; a pair that stops counting drops its contacts.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    bool meet = true;
    if (o0->getUserIndex() == KindCollider) meet = MayMeet(*static_cast<const ColliderSlot*>(o0->getUserPointer()), o1);
    if (meet && o1->getUserIndex() == KindCollider)
        meet = MayMeet(*static_cast<const ColliderSlot*>(o1->getUserPointer()), o0);
    if (meet) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    } else if (pair.m_algorithm) {
        pair.m_algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
        pair.m_algorithm = nullptr;
    }
}

}  // namespace

Bodies::Bodies(World& world, ContactReports& reports)
    : world_(world),
      reports_(reports),
      dispatcher_(&config_),
      dynamics_(&dispatcher_, &broadphase_, &solver_, &config_),
      filter_(std::make_unique<OverlapFilter>()) {
    dynamics_.setGravity(Bt(gravity_));
    // Sleeping and static volumes keep their bounds; moved ones are updated one by one.
    dynamics_.setForceUpdateAllAabbs(false);
    dynamics_.getPairCache()->setOverlapFilterCallback(filter_.get());
    dispatcher_.setNearCallback(NearCallback);
    // Bounds stretched half a body along the motion: a walking body re-enters the
    // broadphase every few steps instead of every step.
    broadphase_.setVelocityPrediction(0.5f);
    boxTerrain_.RegisterWith(dispatcher_);
}

Bodies::~Bodies() {
    for (auto& s : colliders_) {
        if (s->own && !s->outside) dynamics_.removeRigidBody(s->own.get());
        s->object->Unwatch(s->moved);
        s->collider->slot_ = nullptr;
    }
    for (auto& b : bodies_) {
        if (b->body && !b->outside) dynamics_.removeRigidBody(b->body.get());
        b->object->Unwatch(b->moved);
        b->rigidbody->state_.slot = nullptr;
    }
}

int Bodies::NewTag() {
    nextTag_ = (nextTag_ & TagMask) ? nextTag_ : 1;
    return nextTag_++;
}

// --- joining and leaving ------------------------------------------------------------------

void Bodies::Add(Collider& collider) {
    if (collider.slot_) return;
    auto s = std::make_unique<ColliderSlot>();
    s->collider = &collider;
    s->controller = dynamic_cast<CharacterController*>(&collider);
    s->object = &collider.Object();
    s->id = nextId_++;
    s->tag = NewTag();
    s->index = colliders_.size();
    s->object->Watch(s->moved);
    collider.slot_ = s.get();
    colliders_.push_back(std::move(s));
    // Volumes under a controller become part of it.
    if (collider.slot_->controller) MarkSubtree(collider.Object(), nullptr);
    queriesStale_ = true;
}

void Bodies::Remove(Collider& collider) {
    ColliderSlot* s = collider.slot_;
    if (!s) return;
    reports_.EndPairs(*s);
    if (s->built) Unbuild(*s);
    bool controller = s->controller != nullptr;
    s->object->Unwatch(s->moved);
    EraseSlot(colliders_, s->index);
    collider.slot_ = nullptr;
    if (controller) MarkSubtree(collider.Object(), nullptr);
    queriesStale_ = true;
}

void Bodies::Add(Rigidbody& body) {
    if (body.state_.slot) return;
    auto b = std::make_unique<BodySlot>();
    b->rigidbody = &body;
    b->object = &body.Object();
    b->tag = NewTag();
    b->index = bodies_.size();
    b->object->Watch(b->moved);
    body.state_.slot = b.get();
    bodies_.push_back(std::move(b));
    // The object's static colliders join the body at the next step.
    MarkSubtree(body.Object(), nullptr);
    queriesStale_ = true;
}

void Bodies::Remove(Rigidbody& body) {
    BodySlot* b = body.state_.slot;
    if (!b) return;
    // Its parts stand alone again from the next step on.
    for (ColliderSlot* p : b->parts) {
        p->body = nullptr;
        p->needsBuild = true;
    }
    b->parts.clear();
    if (b->body && !b->outside) dynamics_.removeRigidBody(b->body.get());
    b->object->Unwatch(b->moved);
    EraseSlot(bodies_, b->index);
    body.state_.slot = nullptr;
    MarkSubtree(body.Object(), &body);
    queriesStale_ = true;
}

void Bodies::SetGravity(Vec3 gravity) {
    gravity_ = gravity;
    dynamics_.setGravity(Bt(gravity));
    // Bullet only tells awake bodies; sleeping ones learn it here.
    for (auto& b : bodies_)
        if (b->body) ApplySettings(*b);
}

// --- building -----------------------------------------------------------------------------

void Bodies::MarkSubtree(GameObject& root, const Rigidbody* leaving) {
    for (auto& c : root.Components()) {
        auto* col = dynamic_cast<Collider*>(c.get());
        if (!col || !col->slot_) continue;
        col->slot_->needsBuild = true;
        if (leaving && col->slot_->attached == leaving) col->slot_->attached = nullptr;
    }
    for (GameObject* child : root.Children()) MarkSubtree(*child, leaving);
}

Pose Bodies::VolumePose(const ColliderSlot& s) const {
    Pose obj = WorldPose(*s.object);
    if (s.controller) return {obj.position + obj.rotation * Scale(s.scale, s.center), Quat{}};
    return {obj.position + obj.rotation * Scale(s.scale, s.center + s.shapeOffset), obj.rotation};
}

Pose Bodies::PartPose(const ColliderSlot& s, const BodySlot& b) const {
    return Compose(Inverse(WorldPose(*b.object)), VolumePose(s));
}

void Bodies::CreateVolume(ColliderSlot& s) {
    Vec3 sc = Abs(s.scale);
    Vec3 d = Abs(s.shape.dimensions);
    s.shapeOffset = {};
    // A volume of no finite size touches nothing.
    if (!Finite(sc) || !Finite(d)) {
        s.volume = std::make_unique<btEmptyShape>();
        return;
    }
    switch (s.shape.kind) {
        case ColliderShape::Kind::Box: {
            Vec3 half = Scale(d, sc) * 0.5f;
            half = {Extent(half.x), Extent(half.y), Extent(half.z)};
            auto box = std::make_unique<btBoxShape>(Bt(half));
            // The margin lies inside the box; thin boxes get a thinner one.
            box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
            s.volume = std::move(box);
            return;
        }
        case ColliderShape::Kind::Sphere:
            s.volume = std::make_unique<btSphereShape>(Extent(d.x * std::max({sc.x, sc.y, sc.z})));
            return;
        case ColliderShape::Kind::Capsule: {
            float r = Extent(d.x * std::max(sc.x, sc.z));
            float straight = std::clamp(d.y * sc.y - 2 * r, 0.0f, 2 * MaximumExtent);
            s.volume = std::make_unique<btCapsuleShape>(r, straight);
            return;
        }
        case ColliderShape::Kind::Heightfield: {
            auto* t = dynamic_cast<TerrainCollider*>(s.collider);
            if (!t || t->Columns() < 2 || t->Rows() < 2) break;
            TerrainGrid& g = s.grid;
            g.heights = t->Heights();
            auto [lo, hi] = std::minmax_element(g.heights.begin(), g.heights.end());
            float minH = *lo, maxH = *hi;
            auto field = std::make_unique<btHeightfieldTerrainShape>(t->Columns(), t->Rows(), g.heights.data(), minH,
                                                                    maxH, 1, false);
            float cell = t->CellSize();
            g.columns = t->Columns();
            g.rows = t->Rows();
            g.scale = {cell * sc.x, sc.y, cell * sc.z};
            g.mid = (minH + maxH) * 0.5f;
            field->setLocalScaling(Bt(g.scale));
            field->setUserPointer(&g);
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

void Bodies::AddStandalone(ColliderSlot& s, bool moving) {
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
    // Static triggers stay awake so bodies resting in them are still tested; static
    // solids sleep so resting bodies on them cost nothing.
    s.own->forceActivationState(s.group == GroupStatic || s.group == GroupTerrain ? ISLAND_SLEEPING : ACTIVE_TAG);
    s.outside = !Finite(info.m_startWorldTransform);
    if (s.outside) WarnOutside(*s.object);
    else dynamics_.addRigidBody(s.own.get(), s.group, MaskOf(s.group));
}

void Bodies::Build(ColliderSlot& s) {
    Collider& c = *s.collider;
    s.object->TakeChange(s.moved);
    s.shape = c.Shape();
    s.center = c.center;
    s.scale = s.object->LossyScale();
    s.trigger = c.isTrigger && !s.controller;
    s.senses = s.trigger ? c.sensesTag : std::string();
    s.sensing = !s.senses.empty();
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
    s.relativeSignature = s.body ? ChainSignature(s.object, s.body->object) : 0;
    s.built = true;
    s.needsBuild = false;
}

void Bodies::Unbuild(ColliderSlot& s) {
    if (BodySlot* b = s.body) {
        b->parts.erase(std::find(b->parts.begin(), b->parts.end(), &s));
        s.body = nullptr;
        // Rebuilt now: the body's shape still refers to this volume.
        if (b->body) BuildBody(*b);
    }
    if (s.own) {
        if (!s.outside) dynamics_.removeRigidBody(s.own.get());
        s.own.reset();
        s.outside = false;
    }
    s.volume.reset();
    s.meshData.reset();
    s.grid.heights.clear();
    s.built = false;
}

void Bodies::ApplySettings(BodySlot& b) {
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    b.gravity = rb.useGravity;
    b.freeze = rb.freezeRotation;
    b.drag = rb.drag;
    b.angularDrag = rb.angularDrag;
    b.friction = rb.friction;
    body.setFriction(b.friction);
    int flags = body.getFlags();
    flags = b.gravity ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY;
    // A body that cannot turn is held at no spin, where the gyroscopic impulse is exactly
    // zero: Bullet would still work it out for each of a herd every step.
    flags = b.freeze ? flags & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY : flags | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    body.setFlags(flags);
    body.setGravity(b.gravity && !b.kinematic ? Bt(gravity_) : btVector3(0, 0, 0));
    body.setDamping(DampingOf(b.drag), DampingOf(b.angularDrag));
    body.setAngularFactor(b.freeze ? 0 : 1);
    if (b.freeze) body.setAngularVelocity(btVector3(0, 0, 0));
}

btVector3 Bodies::InertiaOf(const BodySlot& b, float mass) const {
    btVector3 inertia(mass, mass, mass);
    if (!b.parts.empty()) b.body->getCollisionShape()->calculateLocalInertia(mass, inertia);
    return inertia;
}

void Bodies::BuildBody(BodySlot& b) {
    Rigidbody& rb = *b.rigidbody;
    b.object->TakeChange(b.moved);
    Vec3 v = rb.state_.velocity, w = rb.state_.angularVelocity;
    if (b.body) {
        v = ToVec(b.body->getLinearVelocity());
        w = ToVec(b.body->getAngularVelocity());
        if (!b.outside) dynamics_.removeRigidBody(b.body.get());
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
    // Parts at no finite place within the body hold the whole body out with them.
    bool finite = Finite(info.m_startWorldTransform);
    for (int i = 0; finite && b.compound && i < b.compound->getNumChildShapes(); ++i)
        finite = Finite(b.compound->getChildTransform(i));
    b.outside = !finite;
    if (b.outside) {
        WarnOutside(*b.object);
    } else {
        int group = b.parts.empty() ? GroupInert : b.kinematic ? GroupKinematic : GroupDynamic;
        dynamics_.addRigidBody(b.body.get(), group, MaskOf(group));
    }
    ApplySettings(b);  // adding resets gravity of bodies that use the world's
    if (!b.kinematic) {
        b.body->setLinearVelocity(Bt(v));
        b.body->setAngularVelocity(b.freeze ? btVector3(0, 0, 0) : Bt(w));
    }
    b.body->activate(true);
    b.dirty = false;
}

// --- bringing Bullet up to date -----------------------------------------------------------

void Bodies::MoveStandalone(ColliderSlot& s) {
    btTransform t = ToBt(VolumePose(s));
    if (!Finite(t)) {
        if (s.outside) return;
        dynamics_.removeRigidBody(s.own.get());
        s.outside = true;
        WarnOutside(*s.object);
        return;
    }
    if (!s.moving || s.outside) {
        // A static volume moved by code is kinematic from now on; one back from no finite
        // place starts again from where it is now.
        if (!s.outside) dynamics_.removeRigidBody(s.own.get());
        s.moving = true;
        if (s.group == GroupStatic) s.group = GroupKinematic;
        if (s.group == GroupStaticTrigger) s.group = GroupMovingTrigger;
        s.own->setCollisionFlags((s.own->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
        s.own->setWorldTransform(t);
        s.own->setInterpolationWorldTransform(t);
        dynamics_.addRigidBody(s.own.get(), s.group, MaskOf(s.group));
        s.outside = false;
    }
    s.own->setWorldTransform(t);
    s.own->activate(true);
    if (!stepping_) dynamics_.updateSingleAabb(s.own.get());
}

void Bodies::PollBody(BodySlot& b) {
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
    if (!b.object->TakeChange(b.moved)) return;
    btTransform t = ToBt(Compose(WorldPose(*b.object), b.principal));
    if (b.outside || !Finite(t)) {
        // In or out of the simulation as the new placement allows.
        BuildBody(b);
        return;
    }
    b.body->setWorldTransform(t);
    // A dynamic body is teleported; a kinematic one sweeps there, so Bullet derives the
    // velocity it pushes with.
    if (!b.kinematic) b.body->setInterpolationWorldTransform(t);
    b.body->activate(true);
    if (!stepping_) dynamics_.updateSingleAabb(b.body.get());
}

void Bodies::Prepare(bool step) {
    // A step refreshes the bounds of everything awake itself; queries need them now.
    stepping_ = step;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        ColliderSlot& s = *colliders_[i];
        Collider& c = *s.collider;
        if (s.built && !s.needsBuild) {
            if ((c.isTrigger && !s.controller) != s.trigger) {
                reports_.EndPairs(s);
                s.id = nextId_++;
                s.needsBuild = true;
            } else if (!(c.Shape() == s.shape) || !(c.center == s.center)) {
                s.needsBuild = true;
            } else if (s.trigger && c.sensesTag != s.senses) {
                s.senses = c.sensesTag;   // the pairs it may meet change from this step on
                s.sensing = !s.senses.empty();
            }
        }
        if (!s.built || s.needsBuild) {
            if (s.built) Unbuild(s);
            Build(s);
            continue;
        }
        if (!s.object->TakeChange(s.moved)) continue;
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
    for (size_t i = 0; i < bodies_.size(); ++i) {
        BodySlot& b = *bodies_[i];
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
    queriesStale_ = false;
}

void Bodies::PrepareForQuery() {
    const TimeState& t = world_.Time();
    if (!queriesStale_ && t.frameCount == syncedFrame_ && t.fixedTime == syncedStepTime_) return;
    Sync();
}

void Bodies::Sync() {
    Prepare(false);
    syncedFrame_ = world_.Time().frameCount;
    syncedStepTime_ = world_.Time().fixedTime;
}

void Bodies::WriteBack() {
    for (auto& bp : bodies_) {
        BodySlot& b = *bp;
        if (!b.body || b.outside) continue;
        Rigidbody::State& st = b.rigidbody->state_;
        if (b.kinematic) {
            st.velocity = ToVec(b.body->getLinearVelocity());
            st.angularVelocity = ToVec(b.body->getAngularVelocity());
            continue;
        }
        // A body that fell asleep in this step still moved during it.
        if (!b.body->isActive() && !b.wasActive) continue;
        if (!Finite(b.body->getWorldTransform()) || !Finite(ToVec(b.body->getLinearVelocity())) ||
            !Finite(ToVec(b.body->getAngularVelocity()))) {
            // Driven towards no finite place (an infinite push): it stops where it was.
            btTransform back = ToBt(Compose(WorldPose(*b.object), b.principal));
            b.body->setWorldTransform(back);
            b.body->setInterpolationWorldTransform(back);
            b.body->setLinearVelocity(btVector3(0, 0, 0));
            b.body->setAngularVelocity(btVector3(0, 0, 0));
            b.body->forceActivationState(ACTIVE_TAG);
            st.velocity = st.angularVelocity = {};
            Debug::Warn("physics: " + b.object->Name() + " was pushed beyond any finite speed and stops where it was");
            continue;
        }
        if (b.freeze) {
            // Nothing turns the body: only its position changed.
            Vec3 origin = ToVec(b.body->getWorldTransform().getOrigin());
            b.object->SetPosition(origin - b.object->Rotation() * b.principal.position);
        } else {
            Pose obj = Compose(ToPose(b.body->getWorldTransform()), Inverse(b.principal));
            b.object->SetPosition(obj.position);
            b.object->SetRotation(obj.rotation);
        }
        // What the step itself moved is not a move by code.
        b.object->TakeChange(b.moved);
        st.velocity = ToVec(b.body->getLinearVelocity());
        st.angularVelocity = ToVec(b.body->getAngularVelocity());
    }
    // The step moved bodies: the next query prepares again.
    queriesStale_ = true;
}

}  // namespace prowl::bullet
