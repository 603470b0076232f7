// EffectsPass: water surfaces, billboards and particles, blended over the opaque scene.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/render/FrameView.h"
#include "backends/sdl/render/GlObjects.h"
#include "backends/sdl/render/MeshCache.h"
#include "backends/sdl/render/RenderStats.h"
#include "backends/sdl/render/TextureCache.h"

namespace prowl {

class World;

/// A corner of a camera-facing quad, spread out on the CPU.
struct SpriteVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// Appends the two triangles of a quad centred on `centre`, spanning `right` and `up`
/// (full extents), with the picture's uvs (v downwards from the top row).
void AppendFacingQuad(std::vector<SpriteVertex>& out, Vec3 centre, Vec3 right, Vec3 up, Color color,
                      Vec2 uvTopLeft = {0, 0}, Vec2 uvBottomRight = {1, 1});

class EffectsPass {
public:
    EffectsPass(MeshCache& meshes, TextureCache& textures) : meshes_(meshes), textures_(textures) {}
    bool Init(bool gles, std::string& error);
    void DrawWater(World& world, const FrameView& view, RenderStats& stats);
    /// Billboards, then particles; depth-tested against the scene, not written.
    void DrawSprites(World& world, const FrameView& view, RenderStats& stats);

private:
    struct Run {
        GLuint texture;
        bool textured, additive;
        size_t first, count;
    };
    const std::shared_ptr<const Mesh>& GridFor(Vec2 size);
    void Flush(const FrameView& view, RenderStats& stats);

    MeshCache& meshes_;
    TextureCache& textures_;
    GlProgram water_, sprite_;
    GlVertexArray spriteVao_;
    GlBuffer spriteBuffer_;
    size_t spriteCapacity_ = 0;
    std::vector<SpriteVertex> vertices_;
    std::vector<Run> runs_;
    std::map<std::pair<float, float>, std::shared_ptr<const Mesh>> grids_;
    struct {
        GLint model, viewProj, time, waveHeight, waveLength, waveSpeed, color, sunDirection, sunColor, ambient, skyColor,
            cameraPosition, fogColor, fogDensity;
    } w_{};
    struct {
        GLint viewProj, textured, texture, cameraPosition, fogDensity, fogColor, additive;
    } s_{};
};

}  // namespace prowl
