// SphereCollider: a ball-shaped collision volume.
#pragma once

#include "engine/physics/Collider.h"

namespace prowl {

/// A ball of `radius` around `center`; a non-uniform scale uses its largest axis.
class SphereCollider : public Collider {
    PROWL_COMPONENT(SphereCollider, Collider)
public:
    float radius = 0.5f;

    ColliderShape Shape() const override { return {ColliderShape::Kind::Sphere, {radius, 0, 0}, 0}; }
    static void Bind(Binder& b) { b.Field("radius", &SphereCollider::radius); }
};

}  // namespace prowl
