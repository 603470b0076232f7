// AtlasPacker: places rectangles on shelves of a square sheet that can grow.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Sprite.h"

namespace prowl {

/// Shelf packing: each shelf is a row as tall as its first rectangle; later ones go on the
/// shelf that wastes the least height. Growing the sheet keeps every placed rectangle
/// where it is (shelves get longer, new shelves open below), so only the sheet's size and
/// the texture coordinates derived from it change.
class AtlasPacker {
public:
    AtlasPacker(int width, int height) : width_(width), height_(height) {}

    /// A free place for a `width` × `height` rectangle, now taken; none when it does not fit.
    std::optional<PixelRect> Insert(int width, int height);
    /// Enlarges the sheet; sizes smaller than the current ones are ignored.
    void Grow(int width, int height);
    /// Forgets every rectangle (the sheet keeps its size).
    void Clear();

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Area of the rectangles placed, as a fraction of the sheet.
    float Occupancy() const;

private:
    struct Shelf {
        int y, height, x;
    };
    int width_, height_;
    int nextY_ = 0;
    long long usedArea_ = 0;
    std::vector<Shelf> shelves_;
};

}  // namespace prowl
