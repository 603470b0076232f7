// TerrainCollider: the height grid and its sampling.
#include "engine/physics/TerrainCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"

namespace prowl {

// Stores a grid of heights and interpolates between them. SetHeights takes over a fully checked
// grid or empties the terrain, so HeightAt can index without comparing against the vector's size.
// Rejected grids raise revision_ too, and Shape() hands it on as the sign that the volume must be
// rebuilt.
void TerrainCollider::SetHeights(int columns, int rows, float cellSize, std::vector<float> heights) {
    ++revision_;
    // The sizes are checked before the casts, and multiplying as size_t avoids int overflow.
    bool valid = columns >= 2 && rows >= 2 && cellSize > 0 && std::isfinite(cellSize) &&
                 heights.size() == static_cast<size_t>(columns) * static_cast<size_t>(rows) &&
                 std::all_of(heights.begin(), heights.end(), [](float h) { return std::isfinite(h); });
    if (!valid) {
        Debug::Warn("TerrainCollider: a grid of " + std::to_string(columns) + " x " +
                    std::to_string(rows) + " with " + std::to_string(heights.size()) +
                    " heights and cell size " + std::to_string(cellSize) + " is not usable; the terrain is empty");
        columns_ = rows_ = 0;
        heights_.clear();
        return;
    }
    columns_ = columns;
    rows_ = rows;
    cellSize_ = cellSize;
    heights_ = std::move(heights);
}

Vec2 TerrainCollider::Extent() const {
    if (columns_ < 2) return {};
    // Samples are fence posts: 5 columns 2 apart cover 8.
    return {(columns_ - 1) * cellSize_, (rows_ - 1) * cellSize_};
}

float TerrainCollider::HeightAt(float x, float z) const {
    if (columns_ < 2 || rows_ < 2) return 0;
    // A NaN passes the clamps below and would make a wild index.
    if (std::isnan(x) || std::isnan(z)) return std::numeric_limits<float>::quiet_NaN();
    // Clamped while still a float, since converting an infinite value to int is undefined.
    float fx = std::clamp(x / cellSize_, 0.0f, static_cast<float>(columns_ - 1));
    float fz = std::clamp(z / cellSize_, 0.0f, static_cast<float>(rows_ - 1));
    // On the far edge of 5 columns fx is 4, so c becomes 3 and u 1, keeping c + 1 inside the grid.
    int c = std::min(static_cast<int>(fx), columns_ - 2);
    int r = std::min(static_cast<int>(fz), rows_ - 2);
    float u = fx - c, v = fz - r;
    auto h = [&](int cc, int rr) { return heights_[static_cast<size_t>(rr) * columns_ + cc]; };
    float h00 = h(c, r), h10 = h(c + 1, r), h01 = h(c, r + 1), h11 = h(c + 1, r + 1);
    // With h00 = 0, h10 = 4 and h01 = 2, the point u = 0.25, v = 0.5 gives 0 + 1 + 1 = 2. Both
    // formulas agree on the diagonal u + v = 1, so the surface has no step there.
    if (u + v <= 1) return h00 + u * (h10 - h00) + v * (h01 - h00);
    return h11 + (1 - u) * (h01 - h11) + (1 - v) * (h10 - h11);
}

void TerrainCollider::Bind(Binder& b) {
    b.ReadOnly("columns", &TerrainCollider::Columns);
    b.ReadOnly("rows", &TerrainCollider::Rows);
    b.ReadOnly("cellSize", &TerrainCollider::CellSize);
}

}  // namespace prowl
