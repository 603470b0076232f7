// PhysicsWorld: the engine's physics service over Bullet (engine/physics/bullet): stepping,
// reports, queries, and the components joining and leaving.
#include "engine/physics/PhysicsWorld.h"

#include "engine/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Bodies.h"
#include "engine/physics/bullet/Conversions.h"
#include "engine/physics/bullet/Queries.h"
#include "engine/physics/bullet/Reports.h"

namespace prowl {

using bullet::Bt;

// Joins the engine's components to a Bullet simulation split into bodies, queries and contact
// reports. A step prepares the bodies, simulates and writes placements back; PhysicsReports then
// works from the contacts that step left in the dispatcher. Queries and controller sweeps first
// let the bodies catch up with changes, then search the same dynamics world.
struct PhysicsWorld::Impl {
    explicit Impl(World& world) : reports(world), bodies(world, reports), queries(bodies.Dynamics()) {}
    // Declaration order matters: bodies is built with reports, and queries with the dynamics world
    // of bodies. Destruction runs in reverse, so neither outlives what it was given.
    bullet::ContactReports reports;
    bullet::Bodies bodies;
    bullet::Queries queries;
};

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<Impl>(world)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::PhysicsStep(World&, float step) {
    bullet::Bodies& bodies = impl_->bodies;
    bodies.Prepare(true);
    // With 0 as the substep limit Bullet advances by exactly the given time in one step, so 0.02
    // simulates 0.02 s with no remainder carried over.
    bodies.Dynamics().stepSimulation(step, 0, step);
    bodies.WriteBack();
}

void PhysicsWorld::PhysicsReports(World&) {
    bullet::ContactReports& reports = impl_->reports;
    reports.Gather(impl_->bodies.Dispatcher());
    reports.Compare();
    reports.DeliverPendingExits();
    reports.DeliverEvents();
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit, QueryTriggers triggers) {
    impl_->bodies.PrepareForQuery();
    return impl_->queries.Raycast(origin, direction, maxDistance, hit, triggers);
}

size_t PhysicsWorld::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, QueryTriggers triggers) {
    impl_->bodies.PrepareForQuery();
    return impl_->queries.OverlapSphere(center, radius, out, triggers);
}

Vec3 PhysicsWorld::Gravity() const { return impl_->bodies.Gravity(); }
void PhysicsWorld::SetGravity(Vec3 gravity) { impl_->bodies.SetGravity(gravity); }
void PhysicsWorld::SyncTransforms() { impl_->bodies.Sync(); }
size_t PhysicsWorld::ColliderCount() const { return impl_->bodies.ColliderCount(); }
size_t PhysicsWorld::BodyCount() const { return impl_->bodies.BodyCount(); }

void PhysicsWorld::Register(Collider& collider) { impl_->bodies.Add(collider); }
void PhysicsWorld::Unregister(Collider& collider) { impl_->bodies.Remove(collider); }
void PhysicsWorld::Register(Rigidbody& body) { impl_->bodies.Add(body); }
void PhysicsWorld::Unregister(Rigidbody& body) { impl_->bodies.Remove(body); }

// Pushes the velocities already stored in the body's state into Bullet, so they must be written
// there first. Without a Bullet body, or on a kinematic one, nothing is pushed.
void PhysicsWorld::SetVelocities(Rigidbody& body) {
    bullet::BodySlot* b = body.state_.slot;
    if (!b || !b->body || b->kinematic) return;
    b->body->setLinearVelocity(Bt(body.state_.velocity));
    b->body->setAngularVelocity(b->freeze ? btVector3(0, 0, 0) : Bt(body.state_.angularVelocity));
    // Setting a velocity does not wake a sleeping Bullet body, which would otherwise stay where it
    // is.
    b->body->activate(true);
}

bool PhysicsWorld::IsSleeping(const Rigidbody& body) const {
    bullet::BodySlot* b = body.state_.slot;
    // A body without a slot or a Bullet body counts as awake.
    return b && b->body && !b->body->isActive();
}

void PhysicsWorld::WakeUp(Rigidbody& body) {
    bullet::BodySlot* b = body.state_.slot;
    if (b && b->body) b->body->activate(true);
}

bool PhysicsWorld::SweepController(const CharacterController& controller, Vec3 from, Vec3 to, SweepHit& hit) {
    impl_->bodies.PrepareForQuery();
    const bullet::ColliderSlot* s = controller.slot_;
    // Without a slot the sweep reports no hit and leaves `hit` untouched.
    return s && impl_->queries.SweepController(*s, from, to, hit);
}

bool PhysicsWorld::ProbeBelowController(const CharacterController& controller, Vec3 from, float length, SweepHit& hit) {
    impl_->bodies.PrepareForQuery();
    const bullet::ColliderSlot* s = controller.slot_;
    return s && impl_->queries.ProbeBelowController(*s, from, length, hit);
}

Vec3 PhysicsWorld::DepenetrateController(const CharacterController& controller, Vec3 center) {
    impl_->bodies.PrepareForQuery();
    const bullet::ColliderSlot* s = controller.slot_;
    // Without a slot the centre comes back unchanged, so the caller sees no correction.
    return s ? impl_->queries.DepenetrateController(*s, center) : center;
}

}  // namespace prowl
