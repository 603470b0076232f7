// MeshCollider: a static triangle-mesh collision surface.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace prowl {

/// Static triangles in the object's local frame (offset by `center`), for buildings, bridges
/// and rocks. Never part of a rigid body; moved by code it moves as a kinematic surface.
class MeshCollider : public Collider {
    PROWL_COMPONENT(MeshCollider, Collider)
public:
    /// Replaces the triangles: three indices per triangle into `vertices`. Indices out of
    /// range or a count not divisible by three log a line and leave the mesh empty.
    void SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
    const std::vector<Vec3>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    size_t TriangleCount() const { return indices_.size() / 3; }

    ColliderShape Shape() const override { return {ColliderShape::Kind::Mesh, {}, revision_}; }
    static void Bind(Binder& b);

private:
    std::vector<Vec3> vertices_;
    std::vector<uint32_t> indices_;
    uint32_t revision_ = 0;
};

}  // namespace prowl
