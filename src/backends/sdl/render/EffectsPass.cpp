// Water, billboard and particle draws.
#include "backends/sdl/render/EffectsPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "backends/sdl/render/Shaders.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Billboard.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WaterSurface.h"

namespace prowl {

// Draws the blended parts of a frame with OpenGL: water meshes through one shader program,
// billboards and particles through another. Init builds both programs and the sprite vertex layout
// and has to succeed before anything is drawn. DrawSprites spreads billboards and particles into
// one CPU-side vertex list, cut into runs that share texture and blend mode, and Flush uploads the
// list and issues one draw per run. Both passes test depth without writing it, then turn depth
// writes back on and blending off.
void AppendFacingQuad(std::vector<SpriteVertex>& out, Vec3 centre, Vec3 right, Vec3 up, Color color, Vec2 uvTopLeft,
                      Vec2 uvBottomRight) {
    Vec3 r = right * 0.5f, u = up * 0.5f;
    // The bottom corners take the v of `uvBottomRight`, since v counts down from the picture's top
    // row.
    SpriteVertex bl{centre - r - u, {uvTopLeft.x, uvBottomRight.y}, color};
    SpriteVertex br{centre + r - u, {uvBottomRight.x, uvBottomRight.y}, color};
    SpriteVertex tr{centre + r + u, {uvBottomRight.x, uvTopLeft.y}, color};
    SpriteVertex tl{centre - r + u, {uvTopLeft.x, uvTopLeft.y}, color};
    // Six vertices, with bl and tr repeated, because Flush draws without an index buffer.
    out.insert(out.end(), {bl, br, tr, bl, tr, tl});
}

bool EffectsPass::Init(bool gles, std::string& error) {
    // Stops at the first program that does not build, before the uniform locations are looked up
    // or the sprite buffer exists.
    if (!water_.Build("water", shaders::WaterVertex, shaders::WaterFragment, gles, error)) return false;
    if (!sprite_.Build("sprite", shaders::SpriteVertex, shaders::SpriteFragment, gles, error)) return false;
    w_.model = water_.Uniform("uModel");
    w_.viewProj = water_.Uniform("uViewProj");
    w_.time = water_.Uniform("uTime");
    w_.waveHeight = water_.Uniform("uWaveHeight");
    w_.waveLength = water_.Uniform("uWaveLength");
    w_.waveSpeed = water_.Uniform("uWaveSpeed");
    w_.color = water_.Uniform("uColor");
    w_.sunDirection = water_.Uniform("uSunDirection");
    w_.sunColor = water_.Uniform("uSunColor");
    w_.ambient = water_.Uniform("uAmbient");
    w_.skyColor = water_.Uniform("uSkyColor");
    w_.cameraPosition = water_.Uniform("uCameraPosition");
    w_.fogColor = water_.Uniform("uFogColor");
    w_.fogDensity = water_.Uniform("uFogDensity");
    s_.viewProj = sprite_.Uniform("uViewProj");
    s_.textured = sprite_.Uniform("uTextured");
    s_.texture = sprite_.Uniform("uTexture");
    s_.cameraPosition = sprite_.Uniform("uCameraPosition");
    s_.fogDensity = sprite_.Uniform("uFogDensity");
    s_.fogColor = sprite_.Uniform("uFogColor");
    s_.additive = sprite_.Uniform("uAdditive");

    spriteVao_ = MakeVertexArray();
    spriteBuffer_ = MakeBuffer();
    glBindVertexArray(spriteVao_.Id());
    // The buffer has to be bound before the attribute pointers are set: the vertex array records
    // the buffer bound at that moment, and Flush later relies on binding the vertex array alone
    // for drawing.
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer_.Id());
    auto attribute = [](GLuint location, GLint size, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<const void*>(offset));
    };
    // The locations have to match the inputs of the sprite vertex shader, and the sizes count
    // floats: three for the position, two for the uv, four for the colour.
    attribute(0, 3, offsetof(SpriteVertex, position));
    attribute(1, 2, offsetof(SpriteVertex, uv));
    attribute(2, 4, offsetof(SpriteVertex, color));
    glBindVertexArray(0);
    return true;
}

// Grids are cached by exact size for the life of the pass, so surfaces of equal size share one
// mesh. The returned reference points into the map, whose elements stay in place when others are
// added.
const std::shared_ptr<const Mesh>& EffectsPass::GridFor(Vec2 size) {
    auto key = std::pair(size.x, size.y);
    auto it = grids_.find(key);
    if (it != grids_.end()) return it->second;
    // About a metre per cell, so the waves have vertices to move.
    int nx = std::clamp(static_cast<int>(std::ceil(size.x)), 1, 96), nz = std::clamp(static_cast<int>(std::ceil(size.y)), 1, 96);
    // A size of 10 by 4.5 gives 10 by 5 cells and 11 * 6 = 66 vertices. The clamp keeps at least
    // one cell a side, so the divisions below hold, and at most 96.
    Mesh grid;
    for (int z = 0; z <= nz; ++z)
        for (int x = 0; x <= nx; ++x) {
            // Subtracting 0.5 centres the grid on the object's origin: with size.x = 10, x runs
            // from -5 to 5, while the uv keeps the plain 0 to 1 fraction.
            Vec3 p{(static_cast<float>(x) / nx - 0.5f) * size.x, 0, (static_cast<float>(z) / nz - 0.5f) * size.y};
            grid.vertices.push_back({p, Vec3::Up(), Color::White(), {static_cast<float>(x) / nx, static_cast<float>(z) / nz}});
        }
    for (int z = 0; z < nz; ++z)
        for (int x = 0; x < nx; ++x) {
            // a and b are neighbours along x, c and d the same pair one row further along z. With
            // nx = 10, the cell at x = 2, z = 1 has a = 13, b = 14, c = 24 and d = 25.
            uint32_t a = static_cast<uint32_t>(z * (nx + 1) + x), b = a + 1, c = a + static_cast<uint32_t>(nx + 1), d = c + 1;
            grid.indices.insert(grid.indices.end(), {a, c, d, a, d, b});
        }
    return grids_.emplace(key, std::make_shared<const Mesh>(std::move(grid))).first->second;
}

void EffectsPass::DrawWater(World& world, const FrameView& view, RenderStats& stats) {
    auto waters = world.Service<RenderSystem>().Waters();
    if (waters.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Without depth writes, blended things drawn later are not cut away where they lie behind the
    // water surface.
    glDepthMask(GL_FALSE);
    // With culling off the surface can also be seen from below.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    water_.Use();
    glUniformMatrix4fv(w_.viewProj, 1, GL_FALSE, view.viewProjection.m);
    glUniform1f(w_.time, view.time);
    glUniform3f(w_.sunDirection, view.sunDirection.x, view.sunDirection.y, view.sunDirection.z);
    glUniform3f(w_.sunColor, view.sunColor.x, view.sunColor.y, view.sunColor.z);
    glUniform3f(w_.ambient, view.ambient.x, view.ambient.y, view.ambient.z);
    // One sky colour serves the whole surface: 40 percent of the way from horizon to zenith, or
    // the fog colour when the view has no sky.
    Vec3 sky = view.sky ? Lerp(view.horizon, view.zenith, 0.4f) : view.fogColor;
    glUniform3f(w_.skyColor, sky.x, sky.y, sky.z);
    glUniform3f(w_.cameraPosition, view.cameraPosition.x, view.cameraPosition.y, view.cameraPosition.z);
    glUniform3f(w_.fogColor, view.fogColor.x, view.fogColor.y, view.fogColor.z);
    glUniform1f(w_.fogDensity, view.fogDensity);
    for (WaterSurface* w : waters) {
        if (!Layers::Contains(view.layers, w->Object().Layer())) continue;
        const std::shared_ptr<const Mesh>& mesh = w->mesh ? w->mesh : GridFor(w->size);
        const GpuMesh* gpu = meshes_.Get(mesh);
        if (!gpu) continue;
        Mat4 model = w->Object().LocalToWorld();
        glUniformMatrix4fv(w_.model, 1, GL_FALSE, model.m);
        glUniform4f(w_.color, w->color.r, w->color.g, w->color.b, w->color.a);
        glUniform1f(w_.waveHeight, w->waveHeight);
        glUniform1f(w_.waveLength, w->waveLength);
        glUniform1f(w_.waveSpeed, w->waveSpeed);
        glBindVertexArray(gpu->vao.Id());
        glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
    }
    // Depth writes have to come back on, because glClear obeys the mask too and would leave the
    // depth buffer uncleared.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void EffectsPass::DrawSprites(World& world, const FrameView& view, RenderStats& stats) {
    vertices_.clear();
    runs_.clear();
    // Opens a new run only when the texture or a flag differs from the last one, which saves draw
    // calls while keeping the order: textures A, A, B make two runs, A, B, A make three. The count
    // starts at 0 and is set by the caller once the vertices are in.
    auto run = [&](GLuint texture, bool textured, bool additive) {
        if (runs_.empty() || runs_.back().texture != texture || runs_.back().textured != textured ||
            runs_.back().additive != additive)
            runs_.push_back({texture, textured, additive, vertices_.size(), 0});
    };
    for (Billboard* b : world.Service<RenderSystem>().Billboards()) {
        GameObject& o = b->Object();
        if (!Layers::Contains(view.layers, o.Layer())) continue;
        Vec3 scale = o.LossyScale();
        Vec3 right = view.cameraRight, up = view.cameraUp;
        // An upright billboard turns about the vertical axis only. Normalising the flattened right
        // vector keeps the full width when the camera is rolled.
        if (b->upright) {
            right = Vec3{view.cameraRight.x, 0, view.cameraRight.z}.Normalized();
            up = Vec3::Up();
        }
        SpriteTexture t = b->sprite ? textures_.Get(b->sprite) : SpriteTexture{};
        // Texture 0 stands for a plain coloured quad; Flush binds the white texture for it.
        run(b->sprite ? t.texture : 0, b->sprite != nullptr, b->additive);
        AppendFacingQuad(vertices_, o.Position(), right * (b->size.x * scale.x), up * (b->size.y * scale.y), b->color,
                         t.uv.topLeft, t.uv.bottomRight);
        // Counted from the run's start instead of added up, so it is right for a new run and for a
        // continued one.
        runs_.back().count = vertices_.size() - runs_.back().first;
    }
    for (ParticleEmitter* e : world.Service<ParticleSystem>().Emitters()) {
        if (e->ParticleCount() == 0 || !Layers::Contains(view.layers, e->Object().Layer())) continue;
        // Particles are untextured, so they can extend the last run if it was untextured with the
        // same blending. Empty emitters are skipped first and open no run.
        run(0, false, e->additive);
        for (const Particle& p : e->Particles()) {
            float f = p.LifeFraction(), size = e->SizeAt(f);
            AppendFacingQuad(vertices_, p.position, view.cameraRight * size, view.cameraUp * size, e->ColorAt(f));
        }
        stats.particles += e->ParticleCount();
        runs_.back().count = vertices_.size() - runs_.back().first;
    }
    Flush(view, stats);
}

void EffectsPass::Flush(const FrameView& view, RenderStats& stats) {
    if (vertices_.empty()) return;
    size_t bytes = vertices_.size() * sizeof(SpriteVertex);
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer_.Id());
    // The capacity at least doubles when it grows and does not shrink: from 1000 bytes, a need of
    // 1200 gives 2000 and a need of 5000 gives 5000.
    if (bytes > spriteCapacity_) spriteCapacity_ = std::max(bytes, spriteCapacity_ * 2);
    // Passing null asks for fresh storage, so the driver need not wait for draws still reading the
    // previous contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    sprite_.Use();
    glUniformMatrix4fv(s_.viewProj, 1, GL_FALSE, view.viewProjection.m);
    glUniform3f(s_.cameraPosition, view.cameraPosition.x, view.cameraPosition.y, view.cameraPosition.z);
    glUniform3f(s_.fogColor, view.fogColor.x, view.fogColor.y, view.fogColor.z);
    glUniform1f(s_.fogDensity, view.fogDensity);
    glUniform1i(s_.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(spriteVao_.Id());
    for (const Run& r : runs_) {
        if (r.count == 0) continue;
        // Additive runs add their alpha-weighted colour to the picture; the others cover it in
        // proportion to alpha.
        glBlendFunc(GL_SRC_ALPHA, r.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        glUniform1i(s_.textured, r.textured ? 1 : 0);
        glUniform1i(s_.additive, r.additive ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, r.textured ? r.texture : textures_.White());
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(r.first), static_cast<GLsizei>(r.count));
        ++stats.drawCalls;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace prowl
