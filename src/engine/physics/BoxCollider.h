// BoxCollider: a box-shaped collision volume.
#pragma once

#include "engine/physics/Collider.h"

namespace prowl {

/// An oriented box of `size` (full edge lengths, local units) around `center`.
class BoxCollider : public Collider {
    PROWL_COMPONENT(BoxCollider, Collider)
public:
    Vec3 size{1, 1, 1};

    ColliderShape Shape() const override { return {ColliderShape::Kind::Box, size, 0}; }
    static void Bind(Binder& b) { b.Field("size", &BoxCollider::size); }
};

}  // namespace prowl
