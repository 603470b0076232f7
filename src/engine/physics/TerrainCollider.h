// TerrainCollider: a heightfield collision surface, a regular grid of heights.
#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace prowl {

/// A static ground surface. Sample (column 0, row 0) lies at `center` in the object's local
/// frame; columns run along +x and rows along +z, `cellSize` apart; heights are local y.
/// Each grid cell is split into two triangles along the diagonal from (column + 1, row) to
/// (column, row + 1). Never part of a rigid body.
class TerrainCollider : public Collider {
    PROWL_COMPONENT(TerrainCollider, Collider)
public:
    /// Replaces the grid: heights[row * columns + column]. Needs at least 2 × 2 finite samples
    /// and a positive, finite cell size; anything else logs a line and leaves the terrain empty.
    void SetHeights(int columns, int rows, float cellSize, std::vector<float> heights);
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    float CellSize() const { return cellSize_; }
    const std::vector<float>& Heights() const { return heights_; }
    /// Width (x) and depth (z) covered, in local units.
    Vec2 Extent() const;
    /// The surface's local height at local (x, z) relative to `center`, on the same
    /// triangles the physics uses; outside the grid (infinitely far too) the nearest edge is
    /// used. 0 when empty; NaN where x or z is NaN, which names no place.
    float HeightAt(float x, float z) const;

    ColliderShape Shape() const override { return {ColliderShape::Kind::Heightfield, {}, revision_}; }
    static void Bind(Binder& b);

private:
    int columns_ = 0;
    int rows_ = 0;
    float cellSize_ = 1;
    std::vector<float> heights_;
    uint32_t revision_ = 0;
};

}  // namespace prowl
