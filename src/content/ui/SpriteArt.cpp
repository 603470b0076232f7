// Generated sprite pictures: signed-distance shapes rasterised with smooth edges.
#include "content/ui/SpriteArt.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "content/ui/Icons.h"
#include "content/ui/SpriteShapes.h"
#include "engine/Log.h"
#include "engine/Math.h"

namespace prowl {
namespace {

using namespace shapes;

/// Renders `shape` (in pixels, origin at the picture's bottom-left) with a one-pixel soft edge.
GeneratedPicture Rasterize(int width, int height, const std::function<float(Vec2 px)>& distance,
                           const std::function<float(Vec2 px, float d)>& alpha = {}) {
    GeneratedPicture pic;
    pic.width = width;
    pic.height = height;
    // Starts as opaque white, and the loop then writes only each fourth byte. The colour therefore
    // stays white even where alpha is 0, so soft edges keep the tint instead of darkening.
    pic.rgba.assign(static_cast<size_t>(width) * height * 4, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Samples at the pixel's centre and flips y, because rows are stored top first while
            // shapes have y up. At height 64, row 0 samples y = 63.5 and row 63 samples y = 0.5.
            Vec2 px{x + 0.5f, height - y - 0.5f};
            float d = distance(px);
            // Without an `alpha` function the distance must be in pixels: -0.5 or less is opaque,
            // 0 is half covered, 0.5 or more is clear.
            float a = alpha ? alpha(px, d) : std::clamp(0.5f - d, 0.0f, 1.0f);
            pic.rgba[(static_cast<size_t>(y) * width + x) * 4 + 3] = static_cast<uint8_t>(std::lround(Clamp01(a) * 255));
        }
    return pic;
}

// Reads the whole number after the first colon, so "rounded:12" gives 12. A missing colon, no
// digits, an overflow or a negative number gives nullopt. Zero passes, and GeneratePicture raises
// it to 1.
std::optional<int> Parameter(std::string_view kind) {
    size_t colon = kind.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    int v = 0;
    auto r = std::from_chars(kind.data() + colon + 1, kind.data() + kind.size(), v);
    if (r.ec != std::errc() || v < 0) return std::nullopt;
    return v;
}

std::string_view Base(std::string_view kind) { return kind.substr(0, kind.find(':')); }

// Matches the whole rest of `kind`, without cutting at a colon. The pointer leads into the vector
// behind Icons(), so it holds only while that vector is unchanged.
const Icon* FindIcon(std::string_view kind) {
    if (!kind.starts_with("icon.")) return nullptr;
    std::string_view name = kind.substr(5);
    for (const Icon& i : Icons())
        if (i.name == name) return &i;
    return nullptr;
}

}  // namespace

std::span<const std::string_view> IconNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> n;
        for (const Icon& i : Icons()) n.push_back(i.name);
        return n;
    }();
    return names;
}

// Keep this list in step with the branches of GeneratePicture: a kind added only there is painted
// correctly, yet PaintedSprite warns that it is unknown.
bool IsGeneratedKind(std::string_view kind) {
    std::string_view base = Base(kind);
    for (std::string_view k : {"white", "rounded", "frame", "bar", "circle", "ring", "glow", "joystick", "knob"})
        if (base == k) return true;
    return FindIcon(kind) != nullptr;
}

GeneratedPicture GeneratePicture(std::string_view kind, int width, int height) {
    // The lower limit of 4 also keeps `side / 2` at 2 or more, so the radius clamp below has a
    // valid range.
    int w = std::clamp(width, 4, 512), h = std::clamp(height, 4, 512);
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Vec2 centre{fw * 0.5f, fh * 0.5f};
    float side = std::min(fw, fh);
    std::string_view base = Base(kind);

    if (const Icon* icon = FindIcon(kind)) {
        float scale = side * 0.5f;
        // Dividing by `scale` turns pixels into icon units, and multiplying the result turns the
        // distance back into pixels, which keeps the soft edge one pixel wide at any size.
        return Rasterize(w, h, [&](Vec2 px) { return icon->shape((px - centre) * (1 / scale)) * scale; });
    }
    if (base == "rounded" || base == "frame") {
        // At 64x64 the default is 16, while "rounded:100" is cut to 32.
        int radius = std::clamp(Parameter(kind).value_or(static_cast<int>(side / 4)), 1, static_cast<int>(side / 2));
        float r = static_cast<float>(radius);
        float line = std::max(2.0f, r / 3);
        GeneratedPicture pic = Rasterize(w, h, [&](Vec2 px) {
            float d = RoundBox(px, centre, centre, r);
            // Turns the filled box into a band from the edge to `line` pixels inside it. With r =
            // 16 the band is about 5.3 pixels wide, and nothing is drawn outside the box.
            return base == "frame" ? std::fabs(d + line * 0.5f) - line * 0.5f : d;
        });
        pic.border = radius;
        return pic;
    }
    if (base == "bar") {
        float r = fh * 0.5f;
        GeneratedPicture pic = Rasterize(w, h, [&](Vec2 px) { return RoundBox(px, centre, centre, std::min(r, fw * 0.5f)); });
        pic.border = static_cast<int>(std::min(r, fw * 0.5f));
        return pic;
    }
    float radius = side * 0.5f;
    // The half pixel taken off the radius leaves room for the soft edge, which would otherwise be
    // cut flat at the picture's border.
    if (base == "circle") return Rasterize(w, h, [&](Vec2 px) { return Circle(px, centre, radius - 0.5f); });
    if (base == "ring") {
        float line = std::max(2.0f, side * 0.07f);
        return Rasterize(w, h, [&](Vec2 px) { return std::fabs(Circle(px, centre, radius - line * 0.5f - 0.5f)) - line * 0.5f; });
    }
    // Here the distance is a fraction of the radius, not pixels, so it needs its own alpha: 1 at
    // the centre, 0.25 halfway out, 0 at the rim.
    if (base == "glow")
        return Rasterize(w, h, [&](Vec2 px) { return Len(px - centre) / radius; },
                         [](Vec2, float d) { float f = Clamp01(1 - d); return f * f; });
    if (base == "joystick") {
        float line = std::max(2.0f, side * 0.05f);
        return Rasterize(w, h, [&](Vec2 px) { return Circle(px, centre, radius - 0.5f); },
                         [&](Vec2, float d) {
                             float inside = Clamp01(0.5f - d);
                             // The rim covers distances from -2 * `line` to 0, so it is twice
                             // `line` wide: 6.4 pixels at 64x64.
                             float rim = Clamp01(0.5f - (std::fabs(d + line) - line));
                             return std::max(inside * 0.3f, rim);
                         });
    }
    if (base == "knob")
        return Rasterize(w, h, [&](Vec2 px) { return Circle(px, centre, radius - 0.5f); },
                         [&](Vec2 px, float d) {
                             // The picture is white, so the shading goes into alpha: full at a
                             // point up and left of the centre, falling to 0.75 one radius away
                             // from it.
                             float shade = 0.75f + 0.25f * Clamp01(1 - Len(px - centre - Vec2{-radius, radius} * 0.3f) / radius);
                             return Clamp01(0.5f - d) * shade;
                         });
    // "white", and whatever else: a plain rectangle (the caller reports unknown kinds).
    return Rasterize(w, h, [](Vec2) { return -1.0f; });
}

SpriteHandle PaintedSprite(std::string_view kind, int width, int height) {
    static std::mutex lock;  // scenes may be prepared off the main thread
    static std::map<std::string, SpriteHandle, std::less<>> painted;
    std::string key = std::string(kind) + "@" + std::to_string(width) + "x" + std::to_string(height);
    // Held until the sprite is stored, so two threads asking for the same key cannot both paint
    // it. The warning comes after the lookup, so a repeated request does not log again.
    std::lock_guard guard(lock);
    if (auto it = painted.find(key); it != painted.end()) return it->second;
    if (!IsGeneratedKind(kind))
        Debug::Warn("SpriteArt: no picture of kind \"" + std::string(kind) + "\"; painted as a plain rectangle");
    GeneratedPicture pic = GeneratePicture(kind, width, height);
    SpriteHandle sprite = Sprite::FromPixels(std::string(kind), pic.width, pic.height, std::move(pic.rgba), pic.border);
    return painted.emplace(std::move(key), std::move(sprite)).first->second;
}

}  // namespace prowl
