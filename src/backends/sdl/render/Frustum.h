// Frustum and bounding spheres: what lies in a camera's (or the sun's) view.
#pragma once

#include <array>

#include "engine/Math.h"
#include "engine/render/Mesh.h"

namespace prowl {

struct Sphere {
    Vec3 centre;
    float radius = 0;
};

/// The sphere around a box (empty boxes give a point at the origin).
Sphere BoundingSphere(const Bounds& box);
/// The sphere moved by a placement; non-uniform scales take the largest axis.
Sphere TransformSphere(const Sphere& s, const Mat4& m);

/// The six planes of a view-projection matrix (GL clip space), normals pointing inwards.
class Frustum {
public:
    static Frustum FromMatrix(const Mat4& viewProjection);
    /// True when the sphere may be seen (touching or inside every plane).
    bool Intersects(const Sphere& s) const;

private:
    struct Plane {
        Vec3 normal;
        float offset = 0;
    };
    std::array<Plane, 6> planes_{};
};

}  // namespace prowl
