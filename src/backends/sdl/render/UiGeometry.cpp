// Simple, nine-sliced and filled picture geometry.
#include "backends/sdl/render/UiGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace prowl {
namespace {

struct Corner {
    Vec2 p;   // element units
    Vec2 uv;
};

/// Texture coordinate of a point of the rectangle, the picture spread over all of it.
Vec2 UvAt(const ImageShape& s, Vec2 p) {
    Vec2 size = s.rectMax - s.rectMin;
    float fx = size.x != 0 ? (p.x - s.rectMin.x) / size.x : 0;
    float fy = size.y != 0 ? (p.y - s.rectMin.y) / size.y : 0;
    return {Lerp(s.uv.topLeft.x, s.uv.bottomRight.x, fx), Lerp(s.uv.bottomRight.y, s.uv.topLeft.y, fy)};
}

void Emit(std::vector<UiVertex>& out, const Affine2& m, Color c, const Corner& a, const Corner& b, const Corner& d) {
    out.push_back({m.Apply(a.p), a.uv, c});
    out.push_back({m.Apply(b.p), b.uv, c});
    out.push_back({m.Apply(d.p), d.uv, c});
}

/// An axis-aligned quad from `min` to `max` with its uvs, clipped to `clipMin`..`clipMax`.
void EmitQuad(std::vector<UiVertex>& out, const Affine2& m, Color c, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax,
              Vec2 clipMin, Vec2 clipMax) {
    Vec2 lo{std::max(min.x, clipMin.x), std::max(min.y, clipMin.y)};
    Vec2 hi{std::min(max.x, clipMax.x), std::min(max.y, clipMax.y)};
    if (lo.x >= hi.x || lo.y >= hi.y) return;
    auto uv = [&](Vec2 p) {
        float fx = max.x > min.x ? (p.x - min.x) / (max.x - min.x) : 0;
        float fy = max.y > min.y ? (p.y - min.y) / (max.y - min.y) : 0;
        return Vec2{Lerp(uvMin.x, uvMax.x, fx), Lerp(uvMin.y, uvMax.y, fy)};
    };
    Corner a{lo, uv(lo)}, b{{hi.x, lo.y}, uv({hi.x, lo.y})}, d{hi, uv(hi)}, e{{lo.x, hi.y}, uv({lo.x, hi.y})};
    Emit(out, m, c, a, b, d);
    Emit(out, m, c, a, d, e);
}

/// Horizontal or vertical fill, and plain images: the picture's quads (nine of them when
/// sliced) clipped to the part that shows.
void AppendClipped(const ImageShape& s, const Affine2& m, std::vector<UiVertex>& out) {
    Vec2 clipMin = s.rectMin, clipMax = s.rectMax;
    if (s.filled) {
        float a = Clamp01(s.amount);
        if (a <= 0) return;
        if (s.method == FillMethod::Horizontal) {
            float cut = Lerp(s.rectMin.x, s.rectMax.x, s.origin == 1 ? 1 - a : a);
            (s.origin == 1 ? clipMin.x : clipMax.x) = cut;
        } else {
            float cut = Lerp(s.rectMin.y, s.rectMax.y, s.origin == 1 ? 1 - a : a);
            (s.origin == 1 ? clipMin.y : clipMax.y) = cut;
        }
    }
    // uv rows: bottom of the rectangle is the picture's bottom row.
    Vec2 uvLow{s.uv.topLeft.x, s.uv.bottomRight.y}, uvHigh{s.uv.bottomRight.x, s.uv.topLeft.y};
    Vec2 size = s.rectMax - s.rectMin;
    float border = std::min({s.border, size.x * 0.5f, size.y * 0.5f});
    if (border <= 0) {
        EmitQuad(out, m, s.color, s.rectMin, s.rectMax, uvLow, uvHigh, clipMin, clipMax);
        return;
    }
    float bu = s.uvBorder.x * (s.uv.bottomRight.x > s.uv.topLeft.x ? 1.0f : -1.0f);
    float bv = s.uvBorder.y * (s.uv.bottomRight.y > s.uv.topLeft.y ? 1.0f : -1.0f);
    std::array<float, 4> xs{s.rectMin.x, s.rectMin.x + border, s.rectMax.x - border, s.rectMax.x};
    std::array<float, 4> ys{s.rectMin.y, s.rectMin.y + border, s.rectMax.y - border, s.rectMax.y};
    std::array<float, 4> us{uvLow.x, uvLow.x + bu, uvHigh.x - bu, uvHigh.x};
    std::array<float, 4> vs{uvLow.y, uvLow.y - bv, uvHigh.y + bv, uvHigh.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            EmitQuad(out, m, s.color, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]},
                     clipMin, clipMax);
}

/// Point where a ray from the centre at `degrees` (clockwise from up) meets the border of
/// the rectangle, through the unit square so the corners sit at 45° steps.
Vec2 BorderPoint(const ImageShape& s, float degrees) {
    float r = degrees * Deg2Rad;
    Vec2 d{std::sin(r), std::cos(r)};
    float k = std::max(std::fabs(d.x), std::fabs(d.y));
    Vec2 unit{d.x / k, d.y / k};
    Vec2 centre = (s.rectMin + s.rectMax) * 0.5f, half = (s.rectMax - s.rectMin) * 0.5f;
    return {centre.x + unit.x * half.x, centre.y + unit.y * half.y};
}

void AppendRadial(const ImageShape& s, const Affine2& m, std::vector<UiVertex>& out) {
    float a = Clamp01(s.amount);
    if (a <= 0) return;
    float start = 90.0f * static_cast<float>(((s.origin % 4) + 4) % 4);
    float sweep = 360.0f * a * (s.clockwise ? 1.0f : -1.0f);
    // Fan edges at the start, at every corner passed and at the end, so each triangle's
    // outer side runs along one side of the rectangle.
    std::vector<float> angles{start};
    float first = s.clockwise ? std::floor((start - 45) / 90) * 90 + 135 : std::ceil((start - 45) / 90) * 90 - 45;
    for (float corner = first; s.clockwise ? corner < start + sweep : corner > start + sweep;
         corner += s.clockwise ? 90.0f : -90.0f)
        angles.push_back(corner);
    angles.push_back(start + sweep);
    Vec2 centre = (s.rectMin + s.rectMax) * 0.5f;
    Corner c{centre, UvAt(s, centre)};
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vec2 p = BorderPoint(s, angles[i]), q = BorderPoint(s, angles[i + 1]);
        if (p == q) continue;
        Emit(out, m, s.color, c, {p, UvAt(s, p)}, {q, UvAt(s, q)});
    }
}

}  // namespace

void AppendImage(const ImageShape& shape, const Affine2& toScreen, std::vector<UiVertex>& out) {
    if (shape.rectMax.x <= shape.rectMin.x || shape.rectMax.y <= shape.rectMin.y) return;
    if (shape.filled && shape.method == FillMethod::Radial)
        AppendRadial(shape, toScreen, out);
    else
        AppendClipped(shape, toScreen, out);
}

void FitAspect(Vec2& rectMin, Vec2& rectMax, float aspect) {
    Vec2 size = rectMax - rectMin;
    if (aspect <= 0 || size.x <= 0 || size.y <= 0) return;
    Vec2 fit = size.x / size.y > aspect ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect};
    Vec2 centre = (rectMin + rectMax) * 0.5f;
    rectMin = centre - fit * 0.5f;
    rectMax = centre + fit * 0.5f;
}

}  // namespace prowl
