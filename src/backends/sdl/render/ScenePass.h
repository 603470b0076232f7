// ScenePass: the world's meshes: culled, batched, drawn into the shadow map and lit on screen.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/sdl/render/FrameView.h"
#include "backends/sdl/render/GlObjects.h"
#include "backends/sdl/render/InstanceBatcher.h"
#include "backends/sdl/render/MeshCache.h"
#include "backends/sdl/render/RenderStats.h"
#include "backends/sdl/render/TextureCache.h"
#include "engine/Handle.h"

namespace prowl {

class InstancedProps;
class World;

class ScenePass {
public:
    ScenePass(MeshCache& meshes, TextureCache& textures) : meshes_(meshes), textures_(textures) {}
    bool Init(bool gles, int shadowMapSize, std::string& error);
    /// Builds every shader variant now rather than on first use (checks, warm starts).
    bool BuildAllVariants(std::string& error);

    /// Culls every mesh renderer and instanced placement of the view's layers against the
    /// view and the shadow box, groups what is left into batches and uploads their
    /// placements. Called once per view drawn (texture cameras, then the screen).
    void Prepare(World& world, const FrameView& view, RenderStats& stats);
    /// Renders the casters into the shadow map (nothing without shadows this frame); leaves
    /// the shadow framebuffer bound.
    void DrawShadows(const FrameView& view, RenderStats& stats);
    void DrawOpaque(const FrameView& view, RenderStats& stats);
    /// Transparent meshes, farthest first, blended.
    void DrawTransparent(const FrameView& view, RenderStats& stats);

private:
    struct PropsCache {
        Ref<InstancedProps> owner;
        uint32_t version = 0;
        const Mesh* mesh = nullptr;
        std::vector<Sphere> spheres;  // each placement's bounds in the object's space
    };
    /// Visible chunks of one large mesh placed once, neighbouring chunks merged.
    struct ChunkDraw {
        const GpuMesh* gpu;
        const Material* material;
        size_t matrix;  // index in chunkMatrices_
        GLsizei first, count;
    };
    struct Transparent {
        const Mesh* mesh;
        const Material* material;
        Mat4 placement;
        float distance;
    };
    /// One build of the mesh shaders with its uniforms; made on first use.
    struct MeshProgram {
        GlProgram program;
        uint64_t frameSet = 0;  // the frame whose uniforms it holds
        GLint viewProj, shadowMatrix, normalOffset, color, texture, sunDirection, sunColor, ambient, cameraPosition,
            fogColor, fogDensity, shadowMap, pointPositions, pointColors, pointCount;
    };
    enum VariantBits { Lit = 1, Textured = 2, Shadowed = 4, Lamps = 8 };
    static int VariantOf(const Material& m, const FrameView& view);
    MeshProgram* Variant(int bits, std::string& error);
    /// Makes the material's variant current (with this frame's uniforms) and sets the
    /// material; false when that variant does not build.
    bool UseMaterial(const Material& m, const FrameView& view);
    void SetFrameUniforms(MeshProgram& p, const FrameView& view);
    /// Binds the shadow map on unit 1 and forgets which program is current (other passes
    /// switch programs between the mesh draws).
    void BindShadowMap();
    /// Counts triangles sent and flushes once enough have gathered (see FlushTriangles).
    void FlushNow(long long triangles);
    void AddChunks(const GpuMesh& gpu, const Material& material, const Mat4& placement, bool casts, const Frustum& seen,
                   const Frustum& lit, RenderStats& stats);
    void DrawChunks(const std::vector<ChunkDraw>& draws, const FrameView* lit, RenderStats& stats);
    void DrawBatches(const InstanceBatcher& batcher, size_t byteOffset, const FrameView* lit, RenderStats& stats);
    PropsCache& CacheFor(InstancedProps& props, const GpuMesh& mesh);

    MeshCache& meshes_;
    TextureCache& textures_;
    bool gles_ = false;
    std::array<std::unique_ptr<MeshProgram>, 16> programs_;
    MeshProgram* current_ = nullptr;
    bool variantFailed_ = false;
    GlProgram shadow_;
    GlTexture shadowMap_;
    GlFramebuffer shadowFbo_;
    int shadowMapSize_ = 0;
    GlBuffer instanceBuffer_;
    size_t instanceCapacity_ = 0;
    InstanceBatcher main_, casters_;
    std::vector<Transparent> transparent_;
    std::vector<ChunkDraw> chunkMain_, chunkCasters_;
    std::vector<Mat4> chunkMatrices_;
    std::vector<Mat4> upload_;
    size_t castersOffset_ = 0, transparentOffset_ = 0, chunksOffset_ = 0;
    std::unordered_map<const InstancedProps*, PropsCache> props_;
    uint64_t frames_ = 0;
    long long sinceFlush_ = 0;  // main-pass triangles sent since the last flush
    GLint shadowViewProj_ = -1;
};

}  // namespace prowl
