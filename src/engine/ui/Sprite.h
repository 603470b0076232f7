// Sprite: a picture shown by UI images (RGBA pixels from memory, or a generated kind), or a region of one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace prowl {

struct Sprite;
/// Sprites are shared, immutable values; elements hold them through this handle.
using SpriteHandle = std::shared_ptr<const Sprite>;

/// A rectangle of pixels, origin at the top-left corner of the picture.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

/// A picture: decoded pixels (width × height RGBA8, top row first), a generated kind that
/// the renderer draws itself ("bar", "icon.gold"...), or a render target that a camera draws
/// into. A sprite may show a region of a larger sheet; several sprites then share one pixel
/// buffer.
struct Sprite {
    std::string name;
    int width = 0, height = 0;                          ///< size of the whole picture in pixels
    std::shared_ptr<const std::vector<uint8_t>> rgba;   ///< null for generated pictures
    std::string kind;                                   ///< generator id; empty for pixel pictures
    PixelRect region;                                   ///< part shown; empty shows the whole picture
    bool renderTarget = false;                          ///< drawn by a camera each frame (see Camera::targetTexture)

    /// The pixels shown: the region, or the whole picture.
    PixelRect ShownRect() const;
    bool IsGenerated() const { return !rgba && !renderTarget; }

    /// A sprite of decoded pixels; logs and returns null when the buffer does not hold
    /// width × height × 4 bytes.
    static SpriteHandle FromPixels(std::string name, int width, int height, std::vector<uint8_t> rgba);
    /// A picture the renderer generates from its kind, at the given nominal size.
    static SpriteHandle Generated(std::string name, std::string kind, int width, int height);
    /// A picture of width × height pixels that a camera draws into and UI images show, like
    /// the skin shop's turning model. Sizes are clamped to 1..2048. Headless runs draw nothing
    /// into it; it still shows as a texture name in dumps.
    static SpriteHandle RenderTarget(std::string name, int width, int height);
    /// A region of another sprite's picture; logs and returns null when it lies outside it.
    static SpriteHandle Region(const SpriteHandle& sheet, std::string name, PixelRect region);
};

}  // namespace prowl
