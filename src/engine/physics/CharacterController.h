// CharacterController: an upright capsule moved by code with collide-and-slide.
#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"

namespace prowl {

struct SweepHit;

/// Which sides of the capsule touched something during a move.
enum CollisionFlags : uint8_t {
    CollidedNone = 0,
    CollidedSides = 1 << 0,
    CollidedAbove = 1 << 1,
    CollidedBelow = 1 << 2,
};

/// A walking capsule: upright whatever the object's rotation, `height` tall (including the
/// caps) around `center`. It is moved only by Move / SimpleMove, which slide it along static
/// and kinematic geometry (dynamic bodies do not stop it; it shoves them as a kinematic
/// volume), climb ledges up to `stepOffset` and walkable slopes up to `slopeLimit`. It is
/// always solid (isTrigger is ignored) and reports trigger overlaps like any collider.
class CharacterController : public Collider {
    PROWL_COMPONENT(CharacterController, Collider)
public:
    float radius = 0.5f;
    float height = 2.0f;
    /// Metres: ledges up to this high are climbed while walking on the ground.
    float stepOffset = 0.3f;
    /// Degrees: steeper surfaces are walls.
    float slopeLimit = 45.0f;

    /// Moves by `displacement` (world metres) as far as geometry allows, sliding along what it
    /// meets. Returns the sides that touched something.
    uint8_t Move(Vec3 displacement);
    /// Walks at `speed` (world m/s; its y is ignored) for this frame's time step, falling under
    /// gravity when not on the ground. Returns whether it stands on the ground afterwards.
    bool SimpleMove(Vec3 speed);
    /// The last move ended on walkable ground.
    bool IsGrounded() const { return move_.grounded; }
    /// Velocity of the last move (m/s).
    Vec3 Velocity() const { return move_.velocity; }
    /// The capsule's centre in world space.
    Vec3 WorldCenter() const;

    ColliderShape Shape() const override { return {ColliderShape::Kind::Capsule, {radius, height, 0}, 0}; }
    static void Bind(Binder& b);

private:
    struct State {
        bool grounded = false;
        float fallSpeed = 0;   // m/s downward speed SimpleMove has built up
        Vec3 velocity;
    };
    Vec3 Slide(PhysicsWorld& physics, Vec3 from, Vec3 motion, bool walking, uint8_t& flags) const;
    bool StandsOnLedge(PhysicsWorld& physics, Vec3 capsuleCenter, const SweepHit& ground, float highest) const;
    float CapsuleHalfHeight() const;
    State move_;
};

}  // namespace prowl
