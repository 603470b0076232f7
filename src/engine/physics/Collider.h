// Collider: the base of every collision volume (box, sphere, capsule, terrain, mesh, character).
#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace prowl {

class PhysicsWorld;
class Rigidbody;
namespace bullet {
class Bodies;
struct ColliderSlot;
}  // namespace bullet

/// What a collider's volume is built from. The physics world compares it every step and
/// rebuilds the volume when it changes, so plain field writes (`box.size = ...`) take effect.
struct ColliderShape {
    enum class Kind : uint8_t { Box, Sphere, Capsule, Heightfield, Mesh };
    Kind kind = Kind::Box;
    /// Box: full size. Sphere: (radius, 0, 0). Capsule: (radius, total height, 0).
    Vec3 dimensions{};
    /// Heightfield and mesh: bumped whenever their data is replaced.
    uint32_t revision = 0;
    bool operator==(const ColliderShape&) const = default;
};

/// A collision volume on its object, in the object's local frame (placement and scale).
/// Without a Rigidbody on the object or an ancestor it is static; moved by code it becomes
/// kinematic (it moves other bodies out of its way but is not pushed). A solid collider
/// under a Rigidbody is part of that body. Every change (enabled flag, isTrigger, center,
/// size, placement) is picked up before the next physics step or query.
class Collider : public Behaviour {
    PROWL_COMPONENT(Collider, Behaviour)
public:
    /// A trigger blocks nothing and reports OnTriggerEnter / Stay / Exit; a solid collider
    /// blocks and reports OnCollisionEnter. May be switched at run time: the pairs it was in
    /// end (trigger pairs report exit to both sides) and start again as the new kind.
    bool isTrigger = false;
    /// Offset of the volume from the object's origin, in its local units.
    Vec3 center{};
    /// A trigger with a tag here meets only colliders whose own object carries that tag:
    /// pairs with any other volume are not tested, and neither side hears of them. Empty (the
    /// default): it meets everything. Solid colliders ignore it. Read before every step, so
    /// a change (of this field or of the other object's tag) counts from the next one.
    std::string sensesTag;

    /// The volume's description, in the object's local units before scaling.
    virtual ColliderShape Shape() const = 0;
    /// The rigid body that moves this collider (nearest on this object or its ancestors).
    Rigidbody* AttachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    static void Bind(Binder& b);

private:
    friend class PhysicsWorld;
    friend class bullet::Bodies;
    bullet::ColliderSlot* slot_ = nullptr;  // the physics world's record while enabled
};

}  // namespace prowl
