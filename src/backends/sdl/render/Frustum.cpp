// Frustum planes from a matrix, and sphere tests.
#include "backends/sdl/render/Frustum.h"

#include <cmath>

namespace prowl {

// Supports culling by sphere: a box becomes a sphere, TransformSphere carries it into the space of
// the planes, and Intersects tests it against planes that FromMatrix took from a view-projection
// matrix.
Sphere BoundingSphere(const Bounds& box) {
    if (box.IsEmpty()) return {};
    return {box.Center(), box.Size().Length() * 0.5f};
}

Sphere TransformSphere(const Sphere& s, const Mat4& m) {
    float sx = Vec3{m(0, 0), m(1, 0), m(2, 0)}.LengthSquared();
    float sy = Vec3{m(0, 1), m(1, 1), m(2, 1)}.LengthSquared();
    float sz = Vec3{m(0, 2), m(1, 2), m(2, 2)}.LengthSquared();
    // Comparing squared column lengths leaves one square root: scales 1, 2 and 3 give max(1, 4, 9)
    // and a radius three times as large.
    return {m.TransformPoint(s.centre), s.radius * std::sqrt(std::max({sx, sy, sz}))};
}

Frustum Frustum::FromMatrix(const Mat4& vp) {
    // Each plane is the last row of the matrix plus or minus one of the others.
    Frustum f;
    auto row = [&](int r) { return Vec4{vp(r, 0), vp(r, 1), vp(r, 2), vp(r, 3)}; };
    Vec4 w = row(3);
    for (int i = 0; i < 3; ++i) {
        Vec4 r = row(i);
        Vec4 planes[2] = {{w.x + r.x, w.y + r.y, w.z + r.z, w.w + r.w}, {w.x - r.x, w.y - r.y, w.z - r.z, w.w - r.w}};
        for (int k = 0; k < 2; ++k) {
            Vec3 n{planes[k].x, planes[k].y, planes[k].z};
            float len = n.Length();
            // A plane without a direction keeps its raw offset instead of being divided by zero.
            if (len < 1e-12f) len = 1;
            f.planes_[static_cast<size_t>(i * 2 + k)] = {n / len, planes[k].w / len};
        }
    }
    return f;
}

// Errs towards visible: a sphere just outside a corner can pass all six tests.
bool Frustum::Intersects(const Sphere& s) const {
    for (const Plane& p : planes_)
        if (Dot(p.normal, s.centre) + p.offset < -s.radius) return false;
    return true;
}

}  // namespace prowl
