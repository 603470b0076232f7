// Glyph rasterisation on demand, packing, growth and emptying of the glyph sheet.
#include "backends/sdl/render/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace prowl {

// Turns glyph requests into rectangles of one coverage sheet. A request missing from the map is
// rasterised and placed through the packer; when there is no room the sheet doubles up to its
// limit, and after that it is wiped, at most once per frame. Growing and wiping both raise the
// generation. The dirty row range starts as the whole sheet, widens with every write and is handed
// over and reset by TakeDirtyRows.
GlyphAtlas::GlyphAtlas(Rasterizer rasterizer, int initialSize, int maxSize)
    : rasterizer_(std::move(rasterizer)), maxSize_(std::max(initialSize, maxSize)), packer_(initialSize, initialSize),
      pixels_(static_cast<size_t>(initialSize) * initialSize, 0), dirtyEnd_(initialSize) {}

const AtlasGlyph* GlyphAtlas::Acquire(uint32_t codepoint, int pixelSize) {
    uint64_t key = Key(codepoint, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    GlyphBitmap bitmap = rasterizer_(codepoint, pixelSize);
    AtlasGlyph glyph{{}, bitmap.left, bitmap.top, bitmap.advance};
    // Blanks skip placement and are cached with an empty rectangle. A glyph that finds no room is
    // not cached, so asking again rasterises it again.
    if (bitmap.width > 0 && bitmap.height > 0 && !Place(bitmap, glyph)) return nullptr;
    return &glyphs_.emplace(key, glyph).first->second;
}

bool GlyphAtlas::Place(const GlyphBitmap& bitmap, AtlasGlyph& glyph) {
    int w = bitmap.width + 2 * Padding, h = bitmap.height + 2 * Padding;
    std::optional<PixelRect> spot = packer_.Insert(w, h);
    // With the default sizes a full sheet goes from 512 to 1024 to 2048 before emptying is
    // considered.
    while (!spot && packer_.Width() < maxSize_) {
        Resize(std::min(packer_.Width() * 2, maxSize_));
        spot = packer_.Insert(w, h);
    }
    if (!spot && emptiedInFrame_ != frame_) {
        // Only glyphs of this frame would survive an emptying anyway; the layout is redone.
        Empty();
        spot = packer_.Insert(w, h);
    }
    if (!spot) return false;
    glyph.rect = {spot->x + Padding, spot->y + Padding, bitmap.width, bitmap.height};
    for (int row = 0; row < bitmap.height; ++row)
        std::memcpy(&pixels_[static_cast<size_t>(glyph.rect.y + row) * Width() + glyph.rect.x],
                    &bitmap.pixels[static_cast<size_t>(row) * bitmap.width], static_cast<size_t>(bitmap.width));
    dirtyBegin_ = std::min(dirtyBegin_, spot->y);
    dirtyEnd_ = std::max(dirtyEnd_, spot->y + h);
    return true;
}

void GlyphAtlas::Resize(int size) {
    int oldWidth = Width(), oldHeight = Height();
    std::vector<uint8_t> grown(static_cast<size_t>(size) * size, 0);
    for (int row = 0; row < oldHeight; ++row)
        std::memcpy(&grown[static_cast<size_t>(row) * size], &pixels_[static_cast<size_t>(row) * oldWidth],
                    static_cast<size_t>(oldWidth));
    // Glyphs keep their pixel positions, but the row stride has changed, hence the copy row by
    // row.
    pixels_ = std::move(grown);
    packer_.Grow(size, size);
    ++generation_;
    dirtyBegin_ = 0;
    dirtyEnd_ = size;
}

void GlyphAtlas::Empty() {
    // Pointers that Acquire returned earlier dangle from here on.
    glyphs_.clear();
    packer_.Clear();
    std::fill(pixels_.begin(), pixels_.end(), uint8_t{0});
    emptiedInFrame_ = frame_;
    ++generation_;
    dirtyBegin_ = 0;
    dirtyEnd_ = Height();
}

std::pair<int, int> GlyphAtlas::TakeDirtyRows() {
    std::pair<int, int> rows{dirtyBegin_, dirtyEnd_};
    if (rows.first >= rows.second) rows = {0, 0};
    // Begin past end marks an empty range, which the min and max in Place replace at the next
    // write.
    dirtyBegin_ = Height();
    dirtyEnd_ = 0;
    return rows;
}

}  // namespace prowl
