// Collision: what a behaviour learns when one of its object's solid colliders touches another.
#pragma once

#include <array>

#include "engine/Math.h"

namespace prowl {

class Collider;
class GameObject;
class Rigidbody;

/// One point where the two volumes touch, in world space.
struct ContactPoint {
    Vec3 point;
    /// Points from the other collider toward this one (the direction this one is pushed).
    Vec3 normal;
    /// Negative when the volumes interpenetrate, in metres.
    float separation = 0;
};

/// Handed to OnCollisionEnter on both objects of a touching pair; each side sees the other.
/// Plain data, valid only during the call: keep a Ref<> to keep track of the other object.
struct Collision {
    Collider* collider = nullptr;    ///< the other collider
    GameObject* object = nullptr;    ///< the other collider's object
    Rigidbody* rigidbody = nullptr;  ///< the rigid body moving the other collider, if any
    /// Velocity of the other body minus this one's, just before the step that made them touch.
    Vec3 relativeVelocity;
    std::array<ContactPoint, 4> contacts{};
    int contactCount = 0;
};

}  // namespace prowl
