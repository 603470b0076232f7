// Sprite construction with size checks.
#include "engine/ui/Sprite.h"

#include <algorithm>

#include "engine/Log.h"

namespace prowl {

// Builds immutable pictures from a byte buffer, from a painter, as a target without pixels, or as
// a region of another picture. A copy made for a new name or region keeps pointing at the same
// pixel buffer, so no pixels are duplicated. The painter is one pointer shared by the whole
// program, and Generated paints white until SetPainter has run. FromPixels and Region log bad
// input and return null, so their callers must expect it.
PixelRect Sprite::ShownRect() const { return region.IsEmpty() ? PixelRect{0, 0, width, height} : region; }

SpriteHandle Sprite::FromPixels(std::string name, int width, int height, std::vector<uint8_t> rgba, int border) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Debug::Warn("Sprite: " + name + " has " + std::to_string(rgba.size()) + " bytes for " + std::to_string(width) +
                    "x" + std::to_string(height) + " RGBA pixels");
        return nullptr;
    }
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->width = width;
    s->height = height;
    s->rgba = std::make_shared<const std::vector<uint8_t>>(std::move(rgba));
    // Keeps opposite corners from overlapping: a 10 × 7 picture takes a border of at most 7 / 2 =
    // 3.
    s->border = std::clamp(border, 0, std::min(width, height) / 2);
    return s;
}

namespace {
Sprite::Painter painter = nullptr;
}  // namespace

void Sprite::SetPainter(Painter p) { painter = p; }

SpriteHandle Sprite::Generated(std::string name, std::string_view kind, int width, int height) {
    width = std::clamp(width, 1, 2048);
    height = std::clamp(height, 1, 2048);
    SpriteHandle painted = painter ? painter(kind, width, height) : nullptr;
    // The clamped size and the matching buffer pass the checks in FromPixels, so this fallback
    // does not return null.
    if (!painted) return FromPixels(std::move(name), width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 255));
    if (painted->name == name) return painted;
    auto named = std::make_shared<Sprite>(*painted);  // same pixels, the caller's name
    named->name = std::move(name);
    return named;
}

SpriteHandle Sprite::RenderTarget(std::string name, int width, int height) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->width = std::clamp(width, 1, 2048);
    s->height = std::clamp(height, 1, 2048);
    s->renderTarget = true;
    return s;
}

SpriteHandle Sprite::Region(const SpriteHandle& sheet, std::string name, PixelRect region) {
    if (!sheet) {
        Debug::Warn("Sprite: region " + name + " of no picture");
        return nullptr;
    }
    if (sheet->renderTarget) {
        // A camera draws into the target itself; a copy would be a target nobody draws.
        Debug::Warn("Sprite: region " + name + " of the render target " + sheet->name + "; show a part with RawImage.uvRect");
        return nullptr;
    }
    // Measured against the whole picture even when the sheet is itself a region, because the copy
    // below replaces the region instead of nesting it.
    if (region.IsEmpty() || region.x < 0 || region.y < 0 || region.x + region.width > sheet->width ||
        region.y + region.height > sheet->height) {
        Debug::Warn("Sprite: region " + name + " lies outside " + sheet->name);
        return nullptr;
    }
    auto s = std::make_shared<Sprite>(*sheet);
    s->name = std::move(name);
    s->region = region;
    return s;
}

}  // namespace prowl
