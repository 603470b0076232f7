// TextureCache: GPU textures of sprites (decoded pictures and generated kinds), made on first use.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "backends/sdl/render/GlObjects.h"
#include "backends/sdl/render/UiGeometry.h"
#include "engine/ui/Sprite.h"

namespace prowl {

/// What to bind to draw one sprite: the texture, the sprite's part of it and, for
/// stretchable generated kinds, the nine-slice corner size.
struct SpriteTexture {
    GLuint texture = 0;
    UvRect uv;
    float border = 0;  ///< in the sprite's pixels
    Vec2 uvBorder;
    Vec2 size;         ///< the shown part's pixels
};

/// Decoded pictures are keyed by their pixel buffer, so every region of one sheet shares a
/// texture; the texture goes when the buffer does (Sweep). A sprite's nine-slice border
/// comes with it. Render targets are keyed by their sprite: a colour texture with a depth buffer that a
/// camera draws into, gone with the sprite (Sweep).
class TextureCache {
public:
    TextureCache();
    SpriteTexture Get(const SpriteHandle& sprite);
    /// A 1×1 white texture, for untextured drawing.
    GLuint White() const { return white_.Id(); }
    /// The framebuffer a camera draws a render-target sprite into (made on first use), or 0
    /// for a sprite that is not a render target.
    GLuint TargetFramebuffer(const SpriteHandle& sprite);
    void Sweep();
    size_t Size() const { return pictures_.size() + targets_.size(); }

private:
    struct Picture {
        std::weak_ptr<const std::vector<uint8_t>> pixels;
        GlTexture texture;
    };
    struct Target {
        std::weak_ptr<const Sprite> sprite;
        GlTexture color, depth;
        GlFramebuffer framebuffer;
    };
    Target* TargetFor(const SpriteHandle& sprite);

    GlTexture white_;
    std::unordered_map<const Sprite*, Target> targets_;
    std::unordered_map<const std::vector<uint8_t>*, Picture> pictures_;
    std::unordered_set<std::string> warned_;  // render targets reported broken
};

/// Uploads RGBA8 pixels (top row first) as a clamped texture, with mipmaps when asked.
GlTexture UploadRgba(int width, int height, const uint8_t* rgba, bool mipmaps);

}  // namespace prowl
