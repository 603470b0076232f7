// Rigidbody: puts its object's colliders under simulation (gravity, forces, collisions).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace prowl {

class PhysicsWorld;
namespace bullet {
class Bodies;
struct BodySlot;
}  // namespace bullet

/// How AddForce reads its vector.
enum class ForceMode : uint8_t {
    Force,           ///< newtons, applied continuously over the next physics step (the default)
    Acceleration,    ///< m/s², over the next physics step, whatever the mass
    Impulse,         ///< N·s, a kick applied at once at the next step
    VelocityChange,  ///< m/s, a kick whatever the mass
};

/// Simulates its object: the solid colliders on it and on descendants without a body of
/// their own form one body whose centre of mass is the centre of those volumes. The physics
/// world writes the body's placement back to the object after every step; placing the object
/// by code teleports the body (its velocity is kept). Added at run time, it takes over the
/// object's static colliders from the next step on. A body without solid colliders still
/// moves (under gravity, forces) but touches nothing.
class Rigidbody : public Behaviour {
    PROWL_COMPONENT(Rigidbody, Behaviour)
public:
    /// kg; values below 0.0001 are treated as 0.0001.
    float mass = 1;
    bool useGravity = true;
    /// Moved only by code; pushes dynamic bodies, is pushed by nothing, ignores forces.
    bool isKinematic = false;
    /// Keeps the body upright: contacts and forces never turn it.
    bool freezeRotation = false;
    /// Linear damping: the fraction of velocity lost per second, roughly; 0 is none.
    float drag = 0;
    float angularDrag = 0.05f;
    /// Friction of the body's volumes against whatever they touch; the coefficient in a
    /// contact is the product of both sides' (a volume without a body has 0.5), so 2 against
    /// the ground gives 1 and holds a resting body on slopes up to 45°.
    float friction = 0.5f;

    /// m/s. Read after a step it is the simulated velocity; set, it replaces it at once.
    Vec3 Velocity() const { return state_.velocity; }
    void SetVelocity(Vec3 v);
    /// rad/s about each world axis.
    Vec3 AngularVelocity() const { return state_.angularVelocity; }
    void SetAngularVelocity(Vec3 w);

    /// Pushes the centre of mass; takes effect in the next physics step (in this one when
    /// called from FixedUpdate). Ignored while kinematic.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// A blast at `position`: with d the distance from it to the centre of mass, a body
    /// farther than `radius` gets nothing, any other gets force × (1 − d / radius), in
    /// `mode`, along the direction to the centre from the point `upwardsModifier` below the
    /// blast (so the modifier lifts, and never takes the blast out of its own radius). A
    /// radius of 0 or less pushes nothing.
    void AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);
    /// The centre of mass in world space.
    Vec3 WorldCenterOfMass() const;
    /// At rest and left out of the simulation until something touches or moves it.
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    static void Bind(Binder& b);

private:
    friend class PhysicsWorld;
    friend class bullet::Bodies;
    struct State {
        bullet::BodySlot* slot = nullptr;       // the physics world's record while enabled
        Vec3 velocity;
        Vec3 angularVelocity;
        Vec3 pendingForce;              // newtons for the next step
        Vec3 pendingVelocityChange;     // m/s for the next step
        Vec3 centerOfMass;              // in the object's frame, from the last build
    };
    State state_;
};

}  // namespace prowl
