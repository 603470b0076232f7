// Shelf packing of rectangles.
#include "backends/sdl/render/AtlasPacker.h"

#include <algorithm>

namespace prowl {

std::optional<PixelRect> AtlasPacker::Insert(int width, int height) {
    if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
    // Shelves a little taller than the rectangle are fine; much taller ones would waste rows
    // that many small glyphs could use.
    Shelf* best = nullptr;
    for (Shelf& s : shelves_) {
        if (s.height < height || s.height > height + std::max(2, height / 3) || s.x + width > width_) continue;
        if (!best || s.height < best->height) best = &s;
    }
    if (!best) {
        if (nextY_ + height > height_) return std::nullopt;
        shelves_.push_back({nextY_, height, 0});
        nextY_ += height;
        best = &shelves_.back();
    }
    PixelRect r{best->x, best->y, width, height};
    best->x += width;
    usedArea_ += static_cast<long long>(width) * height;
    return r;
}

void AtlasPacker::Grow(int width, int height) {
    width_ = std::max(width_, width);
    height_ = std::max(height_, height);
}

void AtlasPacker::Clear() {
    shelves_.clear();
    nextY_ = 0;
    usedArea_ = 0;
}

float AtlasPacker::Occupancy() const {
    return static_cast<float>(static_cast<double>(usedArea_) / (static_cast<double>(width_) * height_));
}

}  // namespace prowl
