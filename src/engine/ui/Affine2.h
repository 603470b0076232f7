// Affine2: a 2D affine map (rotation, scale, shear and translation) used for UI layout.
#pragma once

#include <cmath>
#include <optional>

#include "engine/Math.h"

namespace prowl {

/// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    /// This map after `o`: (*this)(o(p)).
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    /// None when the map flattens the plane (a zero scale somewhere).
    std::optional<Affine2> Inverse() const {
        float det = Determinant();
        if (std::fabs(det) < 1e-12f) return std::nullopt;
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return Affine2{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    static constexpr Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 Scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    /// The placement of a flat element: translate, then the rotation seen straight on (a
    /// turn about z stays a turn, a tilt about x or y foreshortens), then the scale.
    static Affine2 Placement(Vec2 translation, Quat rotation, Vec2 scale) {
        Vec3 ex = rotation * Vec3{1, 0, 0};
        Vec3 ey = rotation * Vec3{0, 1, 0};
        return {ex.x * scale.x, ex.y * scale.x, ey.x * scale.y, ey.y * scale.y, translation.x, translation.y};
    }
};

}  // namespace prowl
