// GlyphAtlas: glyphs rasterised on demand into one growing coverage sheet for text drawing.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "backends/sdl/render/AtlasPacker.h"

namespace prowl {

/// A rasterised glyph: coverage pixels (one byte each, top row first) and where they sit
/// relative to the pen on the baseline, in pixels (`top` counts up from the baseline).
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    float advance = 0;
    std::vector<uint8_t> pixels;
};

/// A glyph in the sheet: its pixels' rectangle (empty for blanks such as spaces).
struct AtlasGlyph {
    PixelRect rect;
    int left = 0, top = 0;
    float advance = 0;
};

/// Glyphs are keyed by code point and pixel size and kept until the sheet runs out of room.
/// Then it grows (doubling, up to `maxSize`), and once at its largest it is emptied and
/// refilled with the glyphs asked for from then on: whoever laid out text with the old
/// places sees Generation() change and lays it out again. A frame that needs more glyphs
/// than the largest sheet holds is not emptied twice; its extra glyphs are left out.
class GlyphAtlas {
public:
    using Rasterizer = std::function<GlyphBitmap(uint32_t codepoint, int pixelSize)>;
    static constexpr int Padding = 1;  ///< empty pixels around each glyph so filtering does not bleed

    explicit GlyphAtlas(Rasterizer rasterizer, int initialSize = 512, int maxSize = 2048);

    /// Marks the start of a frame: the sheet may be emptied once per frame.
    void BeginFrame() { ++frame_; }
    /// The glyph, rasterised on first use; null when it does not fit this frame.
    const AtlasGlyph* Acquire(uint32_t codepoint, int pixelSize);

    /// Changes whenever glyphs placed earlier may have moved or the sheet changed size.
    uint32_t Generation() const { return generation_; }
    int Width() const { return packer_.Width(); }
    int Height() const { return packer_.Height(); }
    /// Coverage, Width() × Height() bytes, top row first.
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    size_t GlyphCount() const { return glyphs_.size(); }
    /// Rows changed since the last call, as [first, end); empty when nothing changed.
    std::pair<int, int> TakeDirtyRows();

private:
    static uint64_t Key(uint32_t codepoint, int pixelSize) { return (uint64_t{codepoint} << 16) | uint64_t(pixelSize & 0xFFFF); }
    bool Place(const GlyphBitmap& bitmap, AtlasGlyph& glyph);
    void Resize(int size);
    void Empty();

    Rasterizer rasterizer_;
    int maxSize_;
    AtlasPacker packer_;
    std::vector<uint8_t> pixels_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    uint64_t frame_ = 1;
    uint64_t emptiedInFrame_ = 0;
    uint32_t generation_ = 0;
    int dirtyBegin_ = 0, dirtyEnd_ = 0;
};

}  // namespace prowl
