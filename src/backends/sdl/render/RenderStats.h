// RenderStats: what the last frame cost the GPU side, for benchmarks and the stats overlay.
#pragma once

namespace prowl {

struct RenderStats {
    int drawCalls = 0;      ///< every glDraw* call, shadow pass and UI included
    int shadowDrawCalls = 0;
    long long shadowTriangles = 0;
    int instances = 0;      ///< mesh placements drawn in the main pass
    long long triangles = 0;  ///< main pass
    int culled = 0;         ///< placements outside the view
    int particles = 0;
    int uiVertices = 0;
    int textureViews = 0;   ///< cameras drawn into target textures
};

}  // namespace prowl
