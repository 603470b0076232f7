// Box-on-terrain contacts: the commonest contact in the game, without a convex test per triangle.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include <vector>

#include "engine/Math.h"

namespace prowl::bullet {

/// A terrain's samples as Bullet's heightfield shape reads them; the shape's user pointer
/// names it.
struct TerrainGrid {
    std::vector<float> heights;  // row by row, columns fastest
    int columns = 0, rows = 0;
    Vec3 scale;                  // metres per sample step along x and z, and per height unit
    float mid = 0;               // the height Bullet centres the grid on
};

/// Makes boxes meet terrains through the grid: each box corner is measured against the
/// surface under it, and each sample under the box's footprint against the box, which
/// covers bumps smaller than the box.
class BoxTerrainContact {
public:
    /// Handles box-terrain pairs of `dispatcher` in both orders from now on.
    void RegisterWith(btCollisionDispatcher& dispatcher);

private:
    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* w0,
                                                       const btCollisionObjectWrapper* w1) override;
    };
    CreateFunc boxTerrain_, terrainBox_;
};

}  // namespace prowl::bullet
