// Generated sprite pictures: signed-distance shapes rasterised with smooth edges.
#include "backends/sdl/render/SpriteArt.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/Math.h"

namespace prowl {
namespace {

/// A shape as a signed distance in icon units: the icon's square spans -1..1 on both axes
/// (y up); negative inside.
using Shape = std::function<float(Vec2)>;

float Len(Vec2 v) { return v.Length(); }
float DotV(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

float Circle(Vec2 p, Vec2 c, float r) { return Len(p - c) - r; }

// half is the full half-size, rounding included: the box is shrunk by r and then grown again by
// the last term. With half.x 0.15 and r 0.06, a point on the right edge has q.x 0.06, and 0.06 -
// 0.06 gives 0. r should not exceed the smaller half-size.
float RoundBox(Vec2 p, Vec2 c, Vec2 half, float r) {
    Vec2 q{std::fabs(p.x - c.x) - half.x + r, std::fabs(p.y - c.y) - half.y + r};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Len(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// A line with round ends. h is the nearest point's place along ab, held to 0..1 so that beyond the
// ends the distance is to the end point. The floor of 1e-9 lets a equal b, which gives a circle.
float Segment(Vec2 p, Vec2 a, Vec2 b, float r) {
    Vec2 pa = p - a, ba = b - a;
    float h = std::clamp(DotV(pa, ba) / std::max(DotV(ba, ba), 1e-9f), 0.0f, 1.0f);
    return Len(pa - ba * h) - r;
}

/// Exact distance to the triangle abc (either winding).
float Triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    Vec2 e0 = b - a, e1 = c - b, e2 = a - c;
    Vec2 v0 = p - a, v1 = p - b, v2 = p - c;
    // Offset from the nearest point of an edge to p. The division has no floor as in Segment, so
    // no two corners may coincide.
    auto proj = [](Vec2 v, Vec2 e) { return v - e * std::clamp(DotV(v, e) / DotV(e, e), 0.0f, 1.0f); };
    Vec2 pq0 = proj(v0, e0), pq1 = proj(v1, e1), pq2 = proj(v2, e2);
    // The sign of the winding. Multiplying each side test by it makes all three positive inside,
    // whichever way the corners run.
    float s = e0.x * e2.y - e0.y * e2.x > 0 ? 1.0f : -1.0f;
    auto side = [s](Vec2 v, Vec2 e) { return s * (v.x * e.y - v.y * e.x); };
    // Compared as squares, so a single root at the end is enough.
    float d = std::min({DotV(pq0, pq0), DotV(pq1, pq1), DotV(pq2, pq2)});
    float inside = std::min({side(v0, e0), side(v1, e1), side(v2, e2)});
    return inside > 0 ? -std::sqrt(d) : std::sqrt(d);
}

/// A five-pointed star of outer radius r with its tip up.
float Star(Vec2 p, float r, float inner) {
    float best = 1e9f;
    bool in = false;
    std::array<Vec2, 10> pts;
    for (int i = 0; i < 10; ++i) {
        // Starts at 90 degrees and steps by 36, so even points are the tips and odd ones the
        // notches between them.
        float a = Pi / 2 + i * Pi / 5;
        float rr = i % 2 == 0 ? r : r * inner;
        pts[static_cast<size_t>(i)] = {std::cos(a) * rr, std::sin(a) * rr};
    }
    for (size_t i = 0; i < 10; ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % 10];
        best = std::min(best, Segment(p, a, b, 0));
        // Even-odd test: each edge crossed by a ray from p towards +x flips the answer. The first
        // condition also rules out level edges, so b.y - a.y is never 0 in the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in ? -best : best;
}

// Turns the point counter-clockwise, so a shape measured at the result appears turned clockwise in
// the picture.
Vec2 Rotate(Vec2 p, float degrees) {
    float r = degrees * Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// The nearer of two shapes wins. Deep inside overlapping shapes the result is no longer the exact
// distance, but its sign stays right, as it does for Cut.
float Union(float a, float b) { return std::min(a, b); }
// Removes b from a: negating b swaps its inside and outside, and max keeps what lies in both.
float Cut(float a, float b) { return std::max(a, -b); }

constexpr float Stroke = 0.13f;  // line half-width of outlined icons

// An arrowhead pointing right with its tip at (x, y); the arms reach back by w and spread h up and
// down.
float Chevron(Vec2 p, float x, float y, float w, float h) {
    return Union(Segment(p, {x - w, y + h}, {x, y}, Stroke), Segment(p, {x, y}, {x - w, y - h}, Stroke));
}

struct Icon {
    std::string_view name;
    Shape shape;
};

// Built on first use and constant afterwards, so pointers into it stay valid. FindIcon and
// IconNames both read it, so a new entry here is at once a valid "icon." kind and a listed name.
const std::vector<Icon>& Icons() {
    static const std::vector<Icon> icons{
        {"run", [](Vec2 p) { return Union(Chevron(p, -0.02f, 0, 0.45f, 0.5f), Chevron(p, 0.52f, 0, 0.45f, 0.5f)); }},
        {"jump",
         [](Vec2 p) {
             return Union(Triangle(p, {-0.62f, 0.05f}, {0.62f, 0.05f}, {0, 0.75f}), Segment(p, {0, 0.1f}, {0, -0.7f}, 0.17f));
         }},
        {"creep",
         [](Vec2 p) {
             // A quarter turn of the point, which makes the right-pointing chevron point down: its
             // tip at q.x 0.05 sits at p.y -0.05, above the bar.
             Vec2 q{-p.y, p.x};
             return Union(Chevron(q, 0.05f, 0, 0.4f, 0.6f), Segment(p, {-0.7f, -0.62f}, {0.7f, -0.62f}, Stroke));
         }},
        {"bite",
         [](Vec2 p) {
             float upper = Union(Segment(p, {-0.75f, 0.45f}, {0.75f, 0.45f}, Stroke),
                                 Union(Triangle(p, {-0.58f, 0.45f}, {-0.18f, 0.45f}, {-0.38f, -0.2f}),
                                       Triangle(p, {0.18f, 0.45f}, {0.58f, 0.45f}, {0.38f, -0.2f})));
             float lower = Union(Segment(p, {-0.75f, -0.6f}, {0.75f, -0.6f}, Stroke),
                                 Triangle(p, {-0.16f, -0.6f}, {0.16f, -0.6f}, {0, -0.15f}));
             return Union(upper, lower);
         }},
        {"eat",
         [](Vec2 p) {
             // Drawn upright in q, with the bone hanging straight down, so the turn puts the bone
             // at the lower left.
             Vec2 q = Rotate(p, 45);
             float meat = Union(Circle(q, {0, 0.3f}, 0.45f), Triangle(q, {-0.38f, 0.08f}, {0.38f, 0.08f}, {0, -0.35f}));
             float bone = Segment(q, {0, -0.1f}, {0, -0.62f}, 0.09f);
             bone = Union(bone, Union(Circle(q, {-0.11f, -0.72f}, 0.12f), Circle(q, {0.11f, -0.72f}, 0.12f)));
             return Union(meat, bone);
         }},
        {"pause",
         [](Vec2 p) { return Union(RoundBox(p, {-0.3f, 0}, {0.15f, 0.6f}, 0.06f), RoundBox(p, {0.3f, 0}, {0.15f, 0.6f}, 0.06f)); }},
        {"play", [](Vec2 p) { return Triangle(p, {-0.4f, 0.62f}, {-0.4f, -0.62f}, {0.65f, 0}) - 0.04f; }},
        {"back",
         [](Vec2 p) {
             return Union(Triangle(p, {-0.75f, 0}, {-0.1f, 0.55f}, {-0.1f, -0.55f}), Segment(p, {-0.3f, 0}, {0.7f, 0}, 0.16f));
         }},
        {"close",
         [](Vec2 p) { return Union(Segment(p, {-0.55f, -0.55f}, {0.55f, 0.55f}, Stroke), Segment(p, {-0.55f, 0.55f}, {0.55f, -0.55f}, Stroke)); }},
        {"check", [](Vec2 p) { return Union(Segment(p, {-0.6f, 0}, {-0.15f, -0.45f}, Stroke), Segment(p, {-0.15f, -0.45f}, {0.65f, 0.5f}, Stroke)); }},
        {"plus", [](Vec2 p) { return Union(Segment(p, {-0.6f, 0}, {0.6f, 0}, Stroke), Segment(p, {0, -0.6f}, {0, 0.6f}, Stroke)); }},
        {"minus", [](Vec2 p) { return Segment(p, {-0.6f, 0}, {0.6f, 0}, Stroke); }},
        {"heart",
         [](Vec2 p) {
             float lobes = Union(Circle(p, {-0.3f, 0.25f}, 0.36f), Circle(p, {0.3f, 0.25f}, 0.36f));
             return Union(lobes, Triangle(p, {-0.64f, 0.15f}, {0.64f, 0.15f}, {0, -0.7f}));
         }},
        {"star", [](Vec2 p) { return Star(p + Vec2{0, 0.06f}, 0.85f, 0.45f); }},
        {"gold",
         [](Vec2 p) {
             // The absolute value turns a circle into a ring: here a groove from radius 0.52 to
             // 0.64 is cut out of the coin.
             float coin = Cut(Circle(p, {}, 0.8f), std::fabs(Circle(p, {}, 0.58f)) - 0.06f);
             return Cut(coin, RoundBox(p, {}, {0.08f, 0.3f}, 0.04f));
         }},
        {"gear",
         [](Vec2 p) {
             float d = Circle(p, {}, 0.55f);
             // Each tooth spans 0.44 to 0.80 from the centre, so its foot lies well within the
             // body of radius 0.55.
             for (int i = 0; i < 8; ++i) d = Union(d, RoundBox(Rotate(p, i * 45.0f), {0, 0.62f}, {0.13f, 0.18f}, 0.04f));
             return Cut(d, Circle(p, {}, 0.24f));
         }},
        {"sound",
         [](Vec2 p) {
             float body = Union(RoundBox(p, {-0.55f, 0}, {0.16f, 0.22f}, 0.03f), Triangle(p, {-0.55f, 0}, {-0.05f, 0.6f}, {-0.05f, -0.6f}));
             float arcs = Union(std::fabs(Circle(p, {-0.05f, 0}, 0.38f)) - 0.07f, std::fabs(Circle(p, {-0.05f, 0}, 0.68f)) - 0.07f);
             // p.x - 0.12 is negative to the left of 0.12, so the cut leaves just the right-hand
             // part of both rings.
             return Union(body, Cut(arcs, p.x - 0.12f));
         }},
        {"home",
         [](Vec2 p) {
             float roof = Triangle(p, {-0.8f, 0.05f}, {0.8f, 0.05f}, {0, 0.75f});
             // The door reaches down to -0.78, a little past the wall's bottom at -0.77, so no
             // sliver of wall is left beneath it.
             float walls = Cut(RoundBox(p, {0, -0.35f}, {0.5f, 0.42f}, 0.03f), RoundBox(p, {0, -0.5f}, {0.15f, 0.28f}, 0.02f));
             return Union(roof, walls);
         }},
        {"lock",
         [](Vec2 p) {
             // Cuts the ring away below 0.12, which is the top of the body (-0.3 + 0.42); move one
             // and the other must follow.
             float shackle = Cut(std::fabs(Circle(p, {0, 0.25f}, 0.35f)) - 0.1f, p.y - 0.12f);
             return Union(Cut(RoundBox(p, {0, -0.3f}, {0.55f, 0.42f}, 0.08f), Circle(p, {0, -0.25f}, 0.1f)), shackle);
         }},
        {"paw",
         [](Vec2 p) {
             float d = Union(Circle(p, {0, -0.35f}, 0.38f), Circle(p, {-0.58f, 0.12f}, 0.17f));
             d = Union(d, Circle(p, {0.58f, 0.12f}, 0.17f));
             d = Union(d, Union(Circle(p, {-0.22f, 0.45f}, 0.18f), Circle(p, {0.22f, 0.45f}, 0.18f)));
             return d;
         }},
        {"drop",
         [](Vec2 p) {
             return Union(Circle(p, {0, -0.28f}, 0.46f), Triangle(p, {-0.4f, -0.06f}, {0.4f, -0.06f}, {0, 0.78f}));
         }},
        {"moon", [](Vec2 p) { return Cut(Circle(p, {}, 0.7f), Circle(p, {0.35f, 0.25f}, 0.6f)); }},
        {"sun",
         [](Vec2 p) {
             float d = Circle(p, {}, 0.38f);
             for (int i = 0; i < 8; ++i) {
                 Vec2 q = Rotate(p, i * 45.0f);
                 // With its round ends a ray runs from 0.47 to 0.90, leaving a gap of 0.09 around
                 // the disc.
                 d = Union(d, Segment(q, {0, 0.55f}, {0, 0.82f}, 0.08f));
             }
             return d;
         }},
        {"video",
         [](Vec2 p) {
             return Cut(RoundBox(p, {}, {0.8f, 0.55f}, 0.15f), Triangle(p, {-0.22f, 0.3f}, {-0.22f, -0.3f}, {0.32f, 0}));
         }},
        {"target",
         [](Vec2 p) {
             return Union(std::fabs(Circle(p, {}, 0.68f)) - 0.1f, Union(std::fabs(Circle(p, {}, 0.38f)) - 0.09f, Circle(p, {}, 0.13f)));
         }},
        {"bomb",
         [](Vec2 p) {
             float body = Circle(p, {-0.1f, -0.15f}, 0.58f);
             float cap = RoundBox(Rotate(p - Vec2{0.28f, 0.35f}, -40), {}, {0.13f, 0.1f}, 0.02f);
             return Union(Union(body, cap), Segment(p, {0.36f, 0.45f}, {0.55f, 0.7f}, 0.05f));
         }},
        {"skin",
         [](Vec2 p) {
             float shirt = Union(RoundBox(p, {0, -0.2f}, {0.4f, 0.55f}, 0.06f),
                                 Union(Segment(p, {-0.3f, 0.3f}, {-0.75f, 0.05f}, 0.16f), Segment(p, {0.3f, 0.3f}, {0.75f, 0.05f}, 0.16f)));
             return Cut(shirt, Circle(p, {0, 0.42f}, 0.2f));
         }},
        {"cart",
         [](Vec2 p) {
             float basket = Triangle(p, {-0.6f, 0.4f}, {0.75f, 0.4f}, {0.55f, -0.15f});
             basket = Union(basket, Triangle(p, {-0.6f, 0.4f}, {0.55f, -0.15f}, {-0.4f, -0.15f}));
             float wheels = Union(Circle(p, {-0.3f, -0.55f}, 0.14f), Circle(p, {0.4f, -0.55f}, 0.14f));
             return Union(Union(basket, wheels), Segment(p, {-0.6f, 0.4f}, {-0.85f, 0.65f}, 0.07f));
         }},
        {"howl",
         [](Vec2 p) {
             float moon = Cut(Circle(p, {0.4f, 0.45f}, 0.35f), Circle(p, {0.6f, 0.6f}, 0.3f));
             float head = Triangle(p, {-0.7f, -0.75f}, {0.1f, -0.75f}, {-0.15f, 0.15f});
             float ear = Triangle(p, {-0.35f, -0.05f}, {-0.15f, 0.15f}, {-0.4f, 0.3f});
             return Union(moon, Union(head, ear));
         }},
    };
    return icons;
}

/// Renders `shape` (in pixels, origin at the picture's bottom-left) with a one-pixel soft edge.
GeneratedPicture Rasterize(int width, int height, const std::function<float(Vec2 px)>& distance,
                           const std::function<float(Vec2 px, float d)>& alpha = {}) {
    GeneratedPicture pic;
    pic.width = width;
    pic.height = height;
    // Every pixel starts as opaque white and only alpha is written below. Clear pixels thus stay
    // white too, and filtering at the edges does not pull in a dark rim.
    pic.rgba.assign(static_cast<size_t>(width) * height * 4, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Sampled at the pixel's centre, with y flipped because row 0 is the top: in a picture
            // 4 high, row 0 is measured at 3.5.
            Vec2 px{x + 0.5f, height - y - 0.5f};
            float d = distance(px);
            // The soft edge is one pixel wide only if distances are in pixels: -0.5 is opaque, 0
            // is half and 0.5 is clear. A given alpha function replaces this rule and may use d in
            // other units.
            float a = alpha ? alpha(px, d) : std::clamp(0.5f - d, 0.0f, 1.0f);
            pic.rgba[(static_cast<size_t>(y) * width + x) * 4 + 3] = static_cast<uint8_t>(std::lround(Clamp01(a) * 255));
        }
    return pic;
}

// Reads the number after the first colon: "rounded:12" gives 12. A missing, negative or
// overflowing number gives none, so the caller's default applies. Parsing stops at the first
// non-digit, so "rounded:12px" also gives 12.
std::optional<int> Parameter(std::string_view kind) {
    size_t colon = kind.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    int v = 0;
    auto r = std::from_chars(kind.data() + colon + 1, kind.data() + kind.size(), v);
    if (r.ec != std::errc() || v < 0) return std::nullopt;
    return v;
}

// Without a colon find returns npos, and substr then keeps the whole kind.
std::string_view Base(std::string_view kind) { return kind.substr(0, kind.find(':')); }

// Matches the full kind, parameter included, so "icon.run:5" is not an icon. The result points
// into the static table and must not be freed.
const Icon* FindIcon(std::string_view kind) {
    if (!kind.starts_with("icon.")) return nullptr;
    std::string_view name = kind.substr(5);
    for (const Icon& i : Icons())
        if (i.name == name) return &i;
    return nullptr;
}

}  // namespace

std::span<const std::string_view> IconNames() {
    // Made once and kept for the whole run, because the returned span does not own the names it
    // shows.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> n;
        for (const Icon& i : Icons()) n.push_back(i.name);
        return n;
    }();
    return names;
}

bool IsGeneratedKind(std::string_view kind) {
    std::string_view base = Base(kind);
    // Keep in step with the branches of GeneratePicture: a kind missing here is reported as
    // unknown even if it can be drawn, and one missing there comes out as a plain rectangle.
    for (std::string_view k : {"white", "rounded", "frame", "bar", "circle", "ring", "glow", "joystick", "knob"})
        if (base == k) return true;
    return FindIcon(kind) != nullptr;
}

GeneratedPicture GeneratePicture(std::string_view kind, int width, int height) {
    // The result can differ in size from the request, so read width and height from the picture.
    // The minimum of 4 also keeps side / 2 at 2 or more, so the radius clamp below has its bounds
    // in order.
    int w = std::clamp(width, 4, 512), h = std::clamp(height, 4, 512);
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Vec2 centre{fw * 0.5f, fh * 0.5f};
    float side = std::min(fw, fh);
    std::string_view base = Base(kind);

    if (const Icon* icon = FindIcon(kind)) {
        float scale = side * 0.5f;
        // Pixels become icon units for the shape and its distance is scaled back to pixels, which
        // keeps the edge one pixel soft at any size. At 100 by 60 the scale is 30, so the icon
        // fills the middle 60 pixels.
        return Rasterize(w, h, [&](Vec2 px) { return icon->shape((px - centre) * (1 / scale)) * scale; });
    }
    if (base == "rounded" || base == "frame") {
        // The default is a quarter of the shorter side, and half of it is the limit: at 64 by 64,
        // "rounded" gives 16 and "rounded:99" gives 32.
        int radius = std::clamp(Parameter(kind).value_or(static_cast<int>(side / 4)), 1, static_cast<int>(side / 2));
        float r = static_cast<float>(radius);
        float line = std::max(2.0f, r / 3);
        GeneratedPicture pic = Rasterize(w, h, [&](Vec2 px) {
            float d = RoundBox(px, centre, centre, r);
            // The frame keeps just the band where d lies between -line and 0, so the line grows
            // inwards and the outer outline matches the filled shape.
            return base == "frame" ? std::fabs(d + line * 0.5f) - line * 0.5f : d;
        });
        // The corner rounding ends this many pixels from each edge.
        pic.border = radius;
        return pic;
    }
    if (base == "bar") {
        float r = fh * 0.5f;
        // The radius is held to half the width as well, for bars taller than wide: 200 by 40 gets
        // 20, but 20 by 40 gets 10.
        GeneratedPicture pic = Rasterize(w, h, [&](Vec2 px) { return RoundBox(px, centre, centre, std::min(r, fw * 0.5f)); });
        pic.border = static_cast<int>(std::min(r, fw * 0.5f));
        return pic;
    }
    float radius = side * 0.5f;
    // Pulled in by half a pixel so the soft edge reaches zero right at the picture's border
    // instead of being cut off there.
    if (base == "circle") return Rasterize(w, h, [&](Vec2 px) { return Circle(px, centre, radius - 0.5f); });
    if (base == "ring") {
        float line = std::max(2.0f, side * 0.07f);
        // The centre line is moved in by half the line and half a pixel. At 100 pixels the line is
        // 7 and the ring covers radii 42.5 to 49.5.
        return Rasterize(w, h, [&](Vec2 px) { return std::fabs(Circle(px, centre, radius - line * 0.5f - 0.5f)) - line * 0.5f; });
    }
    // Here d is a fraction of the radius, not pixels, which is why an alpha function comes with
    // it: full at the centre, 0.25 halfway out and 0 at the rim.
    if (base == "glow")
        return Rasterize(w, h, [&](Vec2 px) { return Len(px - centre) / radius; },
                         [](Vec2, float d) { float f = Clamp01(1 - d); return f * f; });
    if (base == "joystick") {
        float line = std::max(2.0f, side * 0.05f);
        return Rasterize(w, h, [&](Vec2 px) { return Circle(px, centre, radius - 0.5f); },
                         [&](Vec2, float d) {
                             float inside = Clamp01(0.5f - d);
                             // The band is centred line pixels inside the edge and reaches line to
                             // both sides, so the rim is twice line wide: 20 pixels at a side of
                             // 200.
                             float rim = Clamp01(0.5f - (std::fabs(d + line) - line));
                             // The larger value wins, so the rim stays at full strength over the
                             // 30% fill instead of adding to it.
                             return std::max(inside * 0.3f, rim);
                         });
    }
    if (base == "knob")
        return Rasterize(w, h, [&](Vec2 px) { return Circle(px, centre, radius - 0.5f); },
                         [&](Vec2 px, float d) {
                             // The highlight sits towards the upper left, 0.3 of the radius along
                             // each axis. Since the colour stays white, the shading is in alpha,
                             // from 0.75 to 1.
                             float shade = 0.75f + 0.25f * Clamp01(1 - Len(px - centre - Vec2{-radius, radius} * 0.3f) / radius);
                             return Clamp01(0.5f - d) * shade;
                         });
    // "white", and whatever else: a plain rectangle (the caller reports unknown kinds).
    return Rasterize(w, h, [](Vec2) { return -1.0f; });
}

}  // namespace prowl
