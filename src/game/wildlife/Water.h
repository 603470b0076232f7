// Water: how deep the scene's waters are over the ground, for walkers that must keep out of them.
#pragma once

#include "engine/Math.h"

namespace prowl {

class WaterSurface;

/// Every water sheet of the scene (a WaterSurface: its object's height, `size` metres around
/// it) is water wherever the terrain lies below it, as the sheet is drawn. Without a terrain
/// there is no ground under a sheet and so no water.
struct Water {
    /// Metres of water over the ground at world (x, z), the deepest of the sheets there; 0 on
    /// dry land.
    static float DepthAt(Vec3 world);
    /// Height of the water surface at world (x, z) when there is water there.
    static bool SurfaceAt(Vec3 world, float& surface);
    /// The radius of the disc a sheet's water is taken as for going round it: 90% of the
    /// sheet's width, as the lake and the pond lie in theirs.
    static float Radius(const WaterSurface& sheet);
    /// The horizontal unit direction from `from` toward `to` that goes round the water in
    /// between, `margin` metres clear of its disc (Radius). A walker farther out aims
    /// past the disc's edge, one within the margin follows its rim bearing out; the straight direction
    /// when no water is in the way. `side` keeps the way round once taken (+1 with the water
    /// on the right, −1 on the left; 0 for none yet), so a goal that moves about does not
    /// send the walker back and forth; it goes back to 0 when no water is in the way.
    static Vec3 WayRound(Vec3 from, Vec3 to, int& side, float margin = 2);
};

}  // namespace prowl
