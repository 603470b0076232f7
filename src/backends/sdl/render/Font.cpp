// Font loading and glyph rasterisation with stb_truetype.
#include "backends/sdl/render/Font.h"

#include <cmath>
#include <fstream>
#include <iterator>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace prowl {

struct Font::Impl {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

Font::Font(std::string path, std::unique_ptr<Impl> impl) : path_(std::move(path)), impl_(std::move(impl)) {}
Font::~Font() = default;

const std::vector<std::string>& Font::SearchPaths() {
    static const std::vector<std::string> paths{
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
        "/usr/local/share/fonts/wqy-microhei.ttc",
    };
    return paths;
}

std::unique_ptr<Font> Font::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    int offset = stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset)) {
        error = path + " is not a TrueType font";
        return nullptr;
    }
    return std::unique_ptr<Font>(new Font(path, std::move(impl)));
}

std::unique_ptr<Font> Font::LoadDefault(std::string& error) {
    for (const std::string& path : SearchPaths()) {
        std::ifstream probe(path, std::ios::binary);
        if (!probe) continue;
        return Load(path, error);
    }
    error = "the font wqy-microhei.ttc is missing; install the package fonts-wqy-microhei";
    return nullptr;
}

LineMetrics Font::Metrics(int pixelSize) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, static_cast<float>(pixelSize));
    return {ascent * scale, -descent * scale, gap * scale};
}

GlyphBitmap Font::Rasterize(uint32_t codepoint, int pixelSize) const {
    GlyphBitmap g;
    float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, static_cast<float>(pixelSize));
    int glyph = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &bearing);
    g.advance = advance * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&impl_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    g.width = std::max(0, x1 - x0);
    g.height = std::max(0, y1 - y0);
    g.left = x0;
    g.top = -y0;
    if (g.width == 0 || g.height == 0) {
        g.width = g.height = 0;
        return g;
    }
    g.pixels.assign(static_cast<size_t>(g.width) * g.height, 0);
    stbtt_MakeGlyphBitmap(&impl_->info, g.pixels.data(), g.width, g.height, g.width, scale, scale, glyph);
    return g;
}

bool Font::HasGlyph(uint32_t codepoint) const {
    return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint)) != 0;
}

}  // namespace prowl
