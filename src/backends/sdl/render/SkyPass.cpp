// The sky's draw.
#include "backends/sdl/render/SkyPass.h"

#include "backends/sdl/render/Shaders.h"

namespace prowl {

// Must succeed before Draw: on failure it returns early, with no vertex array made and no uniform
// locations looked up.
bool SkyPass::Init(bool gles, std::string& error) {
    if (!program_.Build("sky", shaders::SkyVertex, shaders::SkyFragment, gles, error)) return false;
    // The vertex shader builds its corners from gl_VertexID, but a core profile still refuses to
    // draw without a bound vertex array.
    empty_ = MakeVertexArray();
    u_.rayRight = program_.Uniform("uRayRight");
    u_.rayUp = program_.Uniform("uRayUp");
    u_.rayForward = program_.Uniform("uRayForward");
    u_.zenith = program_.Uniform("uZenith");
    u_.horizon = program_.Uniform("uHorizon");
    u_.sunDirection = program_.Uniform("uSunDirection");
    u_.sunColor = program_.Uniform("uSunColor");
    u_.sunCos = program_.Uniform("uSunCos");
    u_.night = program_.Uniform("uNight");
    u_.starDensity = program_.Uniform("uStarDensity");
    u_.time = program_.Uniform("uTime");
    return true;
}

void SkyPass::Draw(const FrameView& view, RenderStats& stats) {
    if (!view.sky) return;
    glEnable(GL_DEPTH_TEST);
    // The triangle lies at depth 1, the same value a cleared depth buffer holds, so GL_LESS would
    // reject every sky pixel.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    program_.Use();
    // Half the screen's width and height at one metre in front of the camera.
    float tanY = 1.0f / view.projection(1, 1), tanX = 1.0f / view.projection(0, 0);
    // Scaled so that ndc of -1 and 1 reach the screen's edges. A 90 degree vertical field at 16:9
    // gives tanY 1 and tanX 1.78.
    Vec3 right = view.cameraRight * tanX, up = view.cameraUp * tanY;
    glUniform3f(u_.rayRight, right.x, right.y, right.z);
    glUniform3f(u_.rayUp, up.x, up.y, up.z);
    glUniform3f(u_.rayForward, view.cameraForward.x, view.cameraForward.y, view.cameraForward.z);
    glUniform3f(u_.zenith, view.zenith.x, view.zenith.y, view.zenith.z);
    glUniform3f(u_.horizon, view.horizon.x, view.horizon.y, view.horizon.z);
    glUniform3f(u_.sunDirection, view.sunDirection.x, view.sunDirection.y, view.sunDirection.z);
    glUniform3f(u_.sunColor, view.discColor.x, view.discColor.y, view.discColor.z);
    glUniform1f(u_.sunCos, view.sunCos);
    glUniform1i(u_.night, view.night ? 1 : 0);
    glUniform1f(u_.starDensity, view.starDensity);
    glUniform1f(u_.time, view.time);
    glBindVertexArray(empty_.Id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    // Put back for later passes; a depth mask left off would also make the next depth clear do
    // nothing. Culling and blending stay off.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace prowl
