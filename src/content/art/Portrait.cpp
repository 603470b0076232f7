// Portraits: an orthographic z-buffered rasteriser over a model's flattened faces.
#include "content/art/Portrait.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace prowl {
namespace {

constexpr int Supersample = 2;  // samples per pixel along each axis, averaged for smooth edges

float Edge(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

}  // namespace

std::vector<uint8_t> RenderPortrait(const ModelNode& model, int width, int height, const PortraitView& view) {
    const int w = std::clamp(width, 1, 512), h = std::clamp(height, 1, 512);
    const int sw = w * Supersample, sh = h * Supersample;
    const Mesh mesh = FlattenModel(model);
    // Seen as a camera sees: right, up and into the picture from the camera's own axes. A
    // yaw of 0 stands at the model's right flank (+x) looking at it, so its forward (+z)
    // points right; a positive yaw walks round toward the face.
    const Quat eye = Quat::Euler(view.pitch, -90 - view.yaw, 0);
    const Vec3 right = eye * Vec3::Right(), up = eye * Vec3::Up(), into = eye * Vec3::Forward();
    std::vector<Vec3> points(mesh.vertices.size());
    Bounds box;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 v = mesh.vertices[i].position;
        box.Encapsulate(points[i] = Vec3{Dot(v, right), Dot(v, up), Dot(v, into)});
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(w * h * 4), 0);
    if (box.IsEmpty()) return pixels;

    const Vec3 size = box.Size();
    const float usable = 1 - 2 * view.margin;
    const float scale = std::min(sw * usable / std::max(size.x, 1e-6f), sh * usable / std::max(size.y, 1e-6f));
    const Vec3 centre = box.Center();
    auto place = [&](Vec3 p) {
        return Vec3{(p.x - centre.x) * scale + sw * 0.5f, (p.y - centre.y) * scale + sh * 0.5f, p.z};
    };
    const Vec3 light = view.light.Normalized();

    std::vector<float> depth(static_cast<size_t>(sw * sh), std::numeric_limits<float>::infinity());
    std::vector<Color> samples(static_cast<size_t>(sw * sh), Color{0, 0, 0, 0});
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t ia = mesh.indices[t], ib = mesh.indices[t + 1], ic = mesh.indices[t + 2];
        const Vec3 pa = place(points[ia]), pb = place(points[ib]), pc = place(points[ic]);
        // Shells are closed, so the depth test alone hides back faces; the normal is turned
        // toward the viewer for the light, whichever way the face winds.
        Vec3 normal = Cross(points[ib] - points[ia], points[ic] - points[ia]);
        if (normal.LengthSquared() < 1e-18f) continue;
        if (normal.z > 0) normal = normal * -1.0f;
        const float lit = view.ambient + (1 - view.ambient) * std::max(0.0f, Dot(normal.Normalized(), light));
        const Color base = mesh.vertices[ia].color;
        const Color shade{base.r * lit, base.g * lit, base.b * lit, 1};

        Vec2 a{pa.x, pa.y}, b{pb.x, pb.y}, c{pc.x, pc.y};
        const float area = Edge(a, b, c);
        if (std::fabs(area) < 1e-9f) continue;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(sw - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(sh - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                Vec2 p{x + 0.5f, y + 0.5f};
                const float wa = Edge(b, c, p) / area, wb = Edge(c, a, p) / area, wc = Edge(a, b, p) / area;
                if (wa < 0 || wb < 0 || wc < 0) continue;
                const float z = wa * pa.z + wb * pb.z + wc * pc.z;
                const size_t at = static_cast<size_t>(y * sw + x);
                if (z >= depth[at]) continue;
                depth[at] = z;
                samples[at] = shade;
            }
    }

    // Average each pixel's samples; rows go top first, so the picture's y is flipped.
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            float r = 0, g = 0, bl = 0, alpha = 0;
            for (int sy = 0; sy < Supersample; ++sy)
                for (int sx = 0; sx < Supersample; ++sx) {
                    const Color& s = samples[static_cast<size_t>((py * Supersample + sy) * sw + px * Supersample + sx)];
                    r += s.r * s.a, g += s.g * s.a, bl += s.b * s.a, alpha += s.a;
                }
            uint8_t* out = &pixels[static_cast<size_t>(((h - 1 - py) * w + px) * 4)];
            if (alpha <= 0) continue;
            auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
            out[0] = byte(r / alpha), out[1] = byte(g / alpha), out[2] = byte(bl / alpha);
            out[3] = byte(alpha / (Supersample * Supersample));
        }
    return pixels;
}

}  // namespace prowl
