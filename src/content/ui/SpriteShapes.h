// SpriteShapes: signed distances of the shapes sprite pictures and icons are drawn from.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "engine/Math.h"

namespace prowl::shapes {

/// A shape as a signed distance in icon units: the icon's square spans -1..1 on both axes
/// (y up); negative inside.
using Shape = std::function<float(Vec2)>;

inline float Len(Vec2 v) { return v.Length(); }
inline float DotV(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

inline float Circle(Vec2 p, Vec2 c, float r) { return Len(p - c) - r; }

inline float RoundBox(Vec2 p, Vec2 c, Vec2 half, float r) {
    Vec2 q{std::fabs(p.x - c.x) - half.x + r, std::fabs(p.y - c.y) - half.y + r};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Len(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

inline float Segment(Vec2 p, Vec2 a, Vec2 b, float r) {
    Vec2 pa = p - a, ba = b - a;
    float h = std::clamp(DotV(pa, ba) / std::max(DotV(ba, ba), 1e-9f), 0.0f, 1.0f);
    return Len(pa - ba * h) - r;
}

/// Exact distance to the triangle abc (either winding).
inline float Triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    Vec2 e0 = b - a, e1 = c - b, e2 = a - c;
    Vec2 v0 = p - a, v1 = p - b, v2 = p - c;
    auto proj = [](Vec2 v, Vec2 e) { return v - e * std::clamp(DotV(v, e) / DotV(e, e), 0.0f, 1.0f); };
    Vec2 pq0 = proj(v0, e0), pq1 = proj(v1, e1), pq2 = proj(v2, e2);
    float s = e0.x * e2.y - e0.y * e2.x > 0 ? 1.0f : -1.0f;
    auto side = [s](Vec2 v, Vec2 e) { return s * (v.x * e.y - v.y * e.x); };
    float d = std::min({DotV(pq0, pq0), DotV(pq1, pq1), DotV(pq2, pq2)});
    float inside = std::min({side(v0, e0), side(v1, e1), side(v2, e2)});
    return inside > 0 ? -std::sqrt(d) : std::sqrt(d);
}

/// A five-pointed star of outer radius r with its tip up.
inline float Star(Vec2 p, float r, float inner) {
    float best = 1e9f;
    bool in = false;
    std::array<Vec2, 10> pts;
    for (int i = 0; i < 10; ++i) {
        float a = Pi / 2 + i * Pi / 5;
        float rr = i % 2 == 0 ? r : r * inner;
        pts[static_cast<size_t>(i)] = {std::cos(a) * rr, std::sin(a) * rr};
    }
    for (size_t i = 0; i < 10; ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % 10];
        best = std::min(best, Segment(p, a, b, 0));
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in ? -best : best;
}

inline Vec2 Rotate(Vec2 p, float degrees) {
    float r = degrees * Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

inline float Union(float a, float b) { return std::min(a, b); }
inline float Cut(float a, float b) { return std::max(a, -b); }

constexpr float Stroke = 0.13f;  // line half-width of outlined icons

inline float Chevron(Vec2 p, float x, float y, float w, float h) {
    return Union(Segment(p, {x - w, y + h}, {x, y}, Stroke), Segment(p, {x, y}, {x - w, y - h}, Stroke));
}

}  // namespace prowl::shapes
