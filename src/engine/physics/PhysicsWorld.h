// PhysicsWorld: the world service that simulates colliders and rigid bodies and reports contacts.
#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/WorldService.h"
#include "engine/physics/Physics.h"

namespace prowl {

class CharacterController;
class Collider;
class Rigidbody;
class World;

/// A capsule sweep's first blocking hit (character controllers).
struct SweepHit {
    float fraction = 1;   ///< of the sweep, 0..1
    Vec3 point;
    Vec3 normal;          ///< surface normal, facing the capsule
    Collider* collider = nullptr;
};

/// Owns the simulation. Per physics step of the frame loop:
///  - PhysicsStep: picks up colliders and bodies enabled, disabled or changed since the last
///    step and placements changed by code (only the colliders whose objects moved are carried
///    over), applies queued forces, simulates exactly one step of the given length, writes
///    moving bodies' placements back to their objects;
///  - PhysicsReports: compares the contacts of this step with the last one and calls, on the
///    behaviours of both objects of each pair, OnTriggerEnter / OnTriggerStay (every step
///    while overlapping) / OnTriggerExit and OnCollisionEnter.
/// Reports go to the object carrying the collider, also when its rigid body is on an
/// ancestor. A trigger pair ends with an exit to both sides when either collider is disabled,
/// deactivated, destroyed or switched to solid; a destroyed side is seen by the other side
/// through a stand-in collider on a detached object carrying its name, tag, last placement
/// and trigger flag, valid during that call only.
/// Which pairs meet: a dynamic body meets everything; a trigger meets every body, character
/// controller and volume moved by code, and a trigger that moves also meets static volumes;
/// solid volumes that are only moved by code (kinematic bodies, controllers, moved statics)
/// block bodies but do not meet each other or static volumes. Terrain meets dynamic bodies
/// only, so triggers near the ground do not report it every step. Volumes of one body never
/// meet each other: a rigid body or a character controller with everything under it, and
/// any other hierarchy of volumes that no body carries.
/// Bullet never sees a non-finite number: the volumes and body of an object placed at no
/// finite place are left out of the simulation (with a warning) until it is placed again,
/// a body pushed beyond any finite speed stops where it was, and a volume's half-sizes are
/// held to 100 km (a larger moving one would be dropped from the simulation).
class PhysicsWorld : public WorldService {
public:
    ServiceRank Rank() const override { return ServiceRank::Physics; }
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    void PhysicsStep(World& world, float step) override;
    void PhysicsReports(World& world) override;

    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit, QueryTriggers triggers);
    size_t OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, QueryTriggers triggers);
    Vec3 Gravity() const;
    void SetGravity(Vec3 gravity);
    /// Carries every change into the simulation now (steps and queries do it themselves).
    void SyncTransforms();
    size_t ColliderCount() const;
    size_t BodyCount() const;

    // --- used by the physics components ---------------------------------------------------
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    /// Replaces a body's velocities at once.
    void SetVelocities(Rigidbody& body);
    bool IsSleeping(const Rigidbody& body) const;
    void WakeUp(Rigidbody& body);
    /// Sweeps the controller's capsule (centres in world space) against static and kinematic
    /// solids other than its own; hits on surfaces it moves away from are skipped.
    bool SweepController(const CharacterController& controller, Vec3 from, Vec3 to, SweepHit& hit);
    /// The first static or kinematic solid (other than the controller's own) straight below
    /// `from` within `length`: what a controller touching an edge really stands on.
    bool ProbeBelowController(const CharacterController& controller, Vec3 from, float length, SweepHit& hit);
    /// A capsule centre near `center` where the controller overlaps no static or kinematic solid.
    Vec3 DepenetrateController(const CharacterController& controller, Vec3 center);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace prowl
