// CapsuleCollider: an upright pill-shaped collision volume.
#pragma once

#include "engine/physics/Collider.h"

namespace prowl {

/// A capsule along the object's local y axis: `height` is the full length including both
/// caps (at least 2 × radius), centred on `center`.
class CapsuleCollider : public Collider {
    PROWL_COMPONENT(CapsuleCollider, Collider)
public:
    float radius = 0.5f;
    float height = 2.0f;

    ColliderShape Shape() const override { return {ColliderShape::Kind::Capsule, {radius, height, 0}, 0}; }
    static void Bind(Binder& b) {
        b.Field("radius", &CapsuleCollider::radius);
        b.Field("height", &CapsuleCollider::height);
    }
};

}  // namespace prowl
