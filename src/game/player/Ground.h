// Ground: the terrain surface under a point, for keeping walkers and cameras on the landscape.
#pragma once

#include <optional>

#include "engine/Math.h"

namespace prowl {

/// Reads the scene's first terrain collider (its object may be moved, not turned or scaled
/// unevenly). Scenes without a terrain have no ground: the calls answer none or the point.
struct Ground {
    /// World height of the terrain surface under world (x, z).
    static std::optional<float> HeightAt(Vec3 world);
    /// The point moved into the terrain's area in x and z (y kept).
    static Vec3 ClampToArea(Vec3 world);
};

}  // namespace prowl
