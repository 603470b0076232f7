// Bodies: Bullet's world and the volumes and bodies built in it from the enabled colliders
// and rigid bodies, kept up to date with their objects.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/bullet/BoxTerrainContact.h"
#include "engine/physics/bullet/Slots.h"

namespace prowl {
class Collider;
class GameObject;
class Rigidbody;
class World;
}  // namespace prowl

namespace prowl::bullet {

class ContactReports;

/// Builds a Bullet volume for every enabled collider (a part of its body's shape, or an
/// object of its own) and a Bullet body for every enabled rigid body, and carries changes of
/// the components and of their objects' placements into them before each step and query.
class Bodies {
public:
    /// Pairs that end because a collider goes or changes kind are ended in `reports`.
    Bodies(World& world, ContactReports& reports);
    ~Bodies();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    /// Carries every change into Bullet; `step` when a simulation step follows (it
    /// refreshes the bounds of what is awake itself, and takes the queued forces).
    void Prepare(bool step);
    /// Prepare for a query: at most once per frame and physics step, unless something was
    /// added, removed or simulated since.
    void PrepareForQuery();
    /// Prepare now, and count it as the query preparation of this frame and step.
    void Sync();
    /// After a step: moving bodies' placements and velocities back to their objects.
    void WriteBack();

    Vec3 Gravity() const { return gravity_; }
    void SetGravity(Vec3 gravity);
    size_t ColliderCount() const { return colliders_.size(); }
    size_t BodyCount() const { return bodies_.size(); }
    btDiscreteDynamicsWorld& Dynamics() { return dynamics_; }
    btCollisionDispatcher& Dispatcher() { return dispatcher_; }

private:
    int NewTag();
    void MarkSubtree(GameObject& root, const Rigidbody* leaving);
    Pose VolumePose(const ColliderSlot& s) const;
    Pose PartPose(const ColliderSlot& s, const BodySlot& b) const;
    void CreateVolume(ColliderSlot& s);
    void AddStandalone(ColliderSlot& s, bool moving);
    void Build(ColliderSlot& s);
    void Unbuild(ColliderSlot& s);
    void ApplySettings(BodySlot& b);
    btVector3 InertiaOf(const BodySlot& b, float mass) const;
    void BuildBody(BodySlot& b);
    void MoveStandalone(ColliderSlot& s);
    void PollBody(BodySlot& b);

    World& world_;
    ContactReports& reports_;
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld dynamics_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    BoxTerrainContact boxTerrain_;
    Vec3 gravity_{0, -9.81f, 0};

    std::vector<std::unique_ptr<ColliderSlot>> colliders_;
    std::vector<std::unique_ptr<BodySlot>> bodies_;
    uint64_t nextId_ = 1;
    int nextTag_ = 1;
    // Queries bring the simulation up to date once per frame and physics step, or at once
    // after something was enabled or disabled or a step moved bodies.
    bool queriesStale_ = true;
    bool stepping_ = false;
    uint64_t syncedFrame_ = ~0ull;
    double syncedStepTime_ = -1;
};

}  // namespace prowl::bullet
