// Water: how deep the scene's waters are over the ground, for walkers that must keep out of them.
#pragma once

#include "engine/Math.h"

namespace prowl {

/// Every water sheet of the scene (a WaterSurface: its object's height, `size` metres around
/// it) is water wherever the terrain lies below it, as the sheet is drawn. Without a terrain
/// there is no ground under a sheet and so no water.
struct Water {
    /// Metres of water over the ground at world (x, z), the deepest of the sheets there; 0 on
    /// dry land.
    static float DepthAt(Vec3 world);
    /// Height of the water surface at world (x, z) when there is water there.
    static bool SurfaceAt(Vec3 world, float& surface);
};

}  // namespace prowl
