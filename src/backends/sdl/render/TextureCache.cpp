// Sprite textures: uploads of decoded and generated pictures.
#include "backends/sdl/render/TextureCache.h"

#include "backends/sdl/render/SpriteArt.h"
#include "engine/Log.h"

namespace prowl {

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
    if (!sprite || sprite->width <= 0 || sprite->height <= 0) return out;
    PixelRect shown = sprite->ShownRect();
    out.size = {static_cast<float>(shown.width), static_cast<float>(shown.height)};

    if (sprite->IsGenerated()) {
        std::string key = sprite->kind + "@" + std::to_string(sprite->width) + "x" + std::to_string(sprite->height);
        auto it = generated_.find(key);
        if (it == generated_.end()) {
            if (!IsGeneratedKind(sprite->kind) && warned_.insert(sprite->kind).second)
                Debug::Warn("render: no generated picture of kind \"" + sprite->kind + "\" (sprite " + sprite->name +
                            "); drawn as a plain rectangle");
            GeneratedPicture pic = GeneratePicture(sprite->kind, sprite->width, sprite->height);
            Generated g{UploadRgba(pic.width, pic.height, pic.rgba.data(), false), pic.border, pic.width, pic.height};
            it = generated_.emplace(key, std::move(g)).first;
        }
        const Generated& g = it->second;
        out.texture = g.texture.Id();
        out.border = static_cast<float>(g.border);
        out.uvBorder = {static_cast<float>(g.border) / static_cast<float>(g.width),
                        static_cast<float>(g.border) / static_cast<float>(g.height)};
        out.size = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
        return out;
    }

    const std::vector<uint8_t>* key = sprite->rgba.get();
    auto it = pictures_.find(key);
    if (it == pictures_.end() || it->second.pixels.expired()) {
        Picture p{sprite->rgba, UploadRgba(sprite->width, sprite->height, sprite->rgba->data(), true)};
        it = pictures_.insert_or_assign(key, std::move(p)).first;
    }
    out.texture = it->second.texture.Id();
    float w = static_cast<float>(sprite->width), h = static_cast<float>(sprite->height);
    out.uv.topLeft = {static_cast<float>(shown.x) / w, static_cast<float>(shown.y) / h};
    out.uv.bottomRight = {static_cast<float>(shown.x + shown.width) / w, static_cast<float>(shown.y + shown.height) / h};
    return out;
}

void TextureCache::Sweep() {
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.pixels.expired(); });
}

}  // namespace prowl
