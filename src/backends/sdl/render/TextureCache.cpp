// Sprite textures: uploads of decoded and generated pictures.
#include "backends/sdl/render/TextureCache.h"

#include "engine/Log.h"

namespace prowl {

// Leaves the new texture bound to GL_TEXTURE_2D on the active unit. `rgba` may be null, which
// allocates the storage without defined contents; TargetFor uses this for its colour texture.
GlTexture UploadRgba(int width, int height, const uint8_t* rgba, bool mipmaps) {
    GlTexture t = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, t.Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        // GL's default minifying filter expects mipmaps, so a texture with a single level must set
        // this to be complete for sampling.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    return t;
}

TextureCache::TextureCache() {
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = UploadRgba(1, 1, white, false);
}

SpriteTexture TextureCache::Get(const SpriteHandle& sprite) {
    SpriteTexture out;
    out.texture = white_.Id();
    // The caller still gets the white texture here, with `size` left at zero.
    if (!sprite || sprite->width <= 0 || sprite->height <= 0) return out;
    PixelRect shown = sprite->ShownRect();
    out.size = {static_cast<float>(shown.width), static_cast<float>(shown.height)};

    if (sprite->renderTarget) {
        // If the target can't be built, the white texture set above stays in place.
        if (Target* t = TargetFor(sprite)) out.texture = t->color.Id();
        // GL's rows run from the bottom, so the picture's top is at v = 1.
        out.uv.topLeft = {0, 1};
        out.uv.bottomRight = {1, 0};
        return out;
    }

    // The uv border is a fraction of the whole sheet, not of the shown part: a border of 8 in a
    // sheet 32 wide gives 0.25.
    if (sprite->border > 0) {
        out.border = static_cast<float>(sprite->border);
        out.uvBorder = {static_cast<float>(sprite->border) / static_cast<float>(sprite->width),
                        static_cast<float>(sprite->border) / static_cast<float>(sprite->height)};
    }

    const std::vector<uint8_t>* key = sprite->rgba.get();
    auto it = pictures_.find(key);
    // A freed buffer's address can be reused by a new one, so finding the key is not enough: an
    // expired entry is uploaded again and replaced.
    if (it == pictures_.end() || it->second.pixels.expired()) {
        Picture p{sprite->rgba, UploadRgba(sprite->width, sprite->height, sprite->rgba->data(), true)};
        it = pictures_.insert_or_assign(key, std::move(p)).first;
    }
    out.texture = it->second.texture.Id();
    float w = static_cast<float>(sprite->width), h = static_cast<float>(sprite->height);
    // For a shown part at x = 64, 32 wide, in a sheet 256 wide, u runs from 0.25 to 0.375.
    out.uv.topLeft = {static_cast<float>(shown.x) / w, static_cast<float>(shown.y) / h};
    out.uv.bottomRight = {static_cast<float>(shown.x + shown.width) / w, static_cast<float>(shown.y + shown.height) / h};
    return out;
}

// Also returns 0 when the target's framebuffer is incomplete.
GLuint TextureCache::TargetFramebuffer(const SpriteHandle& sprite) {
    Target* t = sprite && sprite->renderTarget ? TargetFor(sprite) : nullptr;
    return t ? t->framebuffer.Id() : 0;
}

TextureCache::Target* TextureCache::TargetFor(const SpriteHandle& sprite) {
    auto it = targets_.find(sprite.get());
    if (it != targets_.end() && !it->second.sprite.expired()) return &it->second;
    Target t;
    t.sprite = sprite;
    t.color = UploadRgba(sprite->width, sprite->height, nullptr, false);
    t.depth = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, t.depth.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, sprite->width, sprite->height, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    t.framebuffer = MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color.Id(), 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t.depth.Id(), 0);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Framebuffer 0 is left bound, not the one bound before the call.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        // Nothing is stored on failure, so a later call tries again; `warned_` keeps the error to
        // one per sprite name.
        if (warned_.insert("target:" + sprite->name).second)
            Debug::Error("render: the render target " + sprite->name + " cannot be drawn into; it shows blank");
        return nullptr;
    }
    // The pointer survives rehashing of the map, but not the erasing of its entry in Sweep.
    return &targets_.insert_or_assign(sprite.get(), std::move(t)).first->second;
}

// The maps hold only weak references, so dead entries remain, and count in Size, until this runs
// or their key is reused.
void TextureCache::Sweep() {
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.pixels.expired(); });
    std::erase_if(targets_, [](const auto& entry) { return entry.second.sprite.expired(); });
}

}  // namespace prowl
