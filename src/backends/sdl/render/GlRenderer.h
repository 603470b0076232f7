// GlRenderer: the service that draws a world with OpenGL 3.3 core / OpenGL ES 3.0 in step 8.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/GlContext.h"
#include "backends/sdl/render/RenderStats.h"
#include "engine/WorldService.h"
#include "engine/ui/Sprite.h"

namespace prowl {

class World;
struct OverlayPanel;

struct RendererSettings {
    bool shadows = true;
    /// Texels along each side; 1024 over 50 m gives 5 cm texels, sharp enough for low-poly
    /// shapes and cheap enough for software renderers.
    int shadowMapSize = 1024;
    float shadowDistance = 50;  ///< metres in front of the camera that get shadows
    /// Uploads a new scene's meshes and pictures before its first frame; off, they upload
    /// when first drawn (kept to measure the difference).
    bool preloadScenes = true;
};

/// Each frame, first the views of the cameras that draw into target textures (their meshes
/// only), then into the context's framebuffer: the shadow map from the sun, the opaque
/// meshes (instanced by mesh and material), the sky behind them, water, transparent
/// meshes, billboards and particles, then the UI by canvas order and the overlays.
/// Install it once the context is current:
///   world.InstallService(GlRenderer::Create(world, context, settings, error))
class GlRenderer : public WorldService {
public:
    ServiceRank Rank() const override { return ServiceRank::Render; }
    /// Null with `error` set when the shaders do not build on this context.
    static std::unique_ptr<GlRenderer> Create(World& world, GlContext& context, const RendererSettings& settings,
                                              std::string& error);
    ~GlRenderer() override;

    void Render(World& world) override;
    /// Uploads the new scene's marked meshes and pictures, a few milliseconds' worth a frame.
    bool Preload(World& world, const SceneAssets& assets) override;
    /// Uploads what the new scene's build placed (meshes, pictures, the glyphs of its texts)
    /// so its first frame draws without uploading.
    void SceneBuilt(World& world) override;

    /// While off, frames run without being drawn (the frames before a screenshot, a
    /// minimised window).
    void SetDrawing(bool on) { drawing_ = on; }
    /// Panels drawn over the UI until replaced (help, statistics); empty for none.
    void SetOverlays(std::vector<OverlayPanel> panels);
    /// The picture behind each overlay panel; none draws a plain rectangle.
    void SetOverlayBackground(SpriteHandle sprite);
    const RenderStats& Stats() const { return stats_; }
    /// Meshes uploaded to the GPU so far (each Mesh once while it lives).
    uint64_t MeshUploads() const;
    /// Milliseconds of uploads a frame may spend while a new scene is preloaded.
    static constexpr double PreloadBudgetMs = 6;
    bool HasFont() const;
    /// Builds every shader variant now instead of when first drawn; false with the
    /// compiler's log when one does not build.
    bool PrecompileShaders(std::string& error);

    /// The finished frame's pixels, RGBA8, top row first.
    std::vector<uint8_t> ReadPixels() const;
    int Width() const;
    int Height() const;

private:
    struct Impl;
    void DrawTextureViews(World& world);
    explicit GlRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    RenderStats stats_;
    bool drawing_ = true;
};

}  // namespace prowl
