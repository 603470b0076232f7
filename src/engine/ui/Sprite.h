// Sprite: a picture shown by UI images (RGBA pixels, or a camera's render target), or a region of one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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

/// A picture: pixels (width × height RGBA8, top row first; decoded, or painted by the
/// content's sprite art), or a render target that a camera draws into. A sprite may show a
/// region of a larger sheet; several sprites then share one pixel buffer, and the renderer
/// uploads each buffer once.
struct Sprite {
    std::string name;
    int width = 0, height = 0;                          ///< size of the whole picture in pixels
    std::shared_ptr<const std::vector<uint8_t>> rgba;   ///< null for render targets
    int border = 0;  ///< nine-slice corner size in pixels: the corners keep their size when stretched
    PixelRect region;                                   ///< part shown; empty shows the whole picture
    bool renderTarget = false;                          ///< drawn by a camera each frame (see Camera::targetTexture)

    /// The pixels shown: the region, or the whole picture.
    PixelRect ShownRect() const;

    /// A sprite of pixels, nine-sliced when `border` > 0; logs and returns null when the
    /// buffer does not hold width × height × 4 bytes.
    static SpriteHandle FromPixels(std::string name, int width, int height, std::vector<uint8_t> rgba, int border = 0);
    /// A picture painted from its kind ("rounded:12", "bar", "icon.gold"...) at width × height
    /// pixels by the painter the content layer installs; pictures of one kind and size share
    /// their pixels. Without a painter (engine tests) it is a plain white picture.
    static SpriteHandle Generated(std::string name, std::string_view kind, int width, int height);
    using Painter = SpriteHandle (*)(std::string_view kind, int width, int height);
    static void SetPainter(Painter painter);
    /// A picture of width × height pixels that a camera draws into and UI images show, like
    /// the skin shop's turning model. Sizes are clamped to 1..2048. Headless runs draw nothing
    /// into it; it still shows as a texture name in dumps.
    static SpriteHandle RenderTarget(std::string name, int width, int height);
    /// A region of another sprite's picture; logs and returns null when it lies outside it.
    static SpriteHandle Region(const SpriteHandle& sheet, std::string name, PixelRect region);
};

}  // namespace prowl
