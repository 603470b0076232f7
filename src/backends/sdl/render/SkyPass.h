// SkyPass: the day or night sky, drawn behind the finished opaque scene.
#pragma once

#include <string>

#include "backends/sdl/render/FrameView.h"
#include "backends/sdl/render/GlObjects.h"
#include "backends/sdl/render/RenderStats.h"

namespace prowl {

/// One full-screen triangle at the far plane, depth-tested so only the pixels the scene
/// left empty are shaded.
class SkyPass {
public:
    bool Init(bool gles, std::string& error);
    void Draw(const FrameView& view, RenderStats& stats);

private:
    GlProgram program_;
    GlVertexArray empty_;
    struct {
        GLint rayRight, rayUp, rayForward, zenith, horizon, sunDirection, sunColor, sunCos, night, starDensity, time;
    } u_{};
};

}  // namespace prowl
