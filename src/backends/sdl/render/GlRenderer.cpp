// The frame's passes in order, and reading the finished frame back.
#include "backends/sdl/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include <fmt/format.h>

#include "backends/sdl/render/EffectsPass.h"
#include "backends/sdl/render/FrameView.h"
#include "backends/sdl/render/MeshCache.h"
#include "backends/sdl/render/ScenePass.h"
#include "backends/sdl/render/SkyPass.h"
#include "backends/sdl/render/TextureCache.h"
#include "backends/sdl/render/UiPass.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/SceneAssets.h"
#include "engine/render/Camera.h"
#include "engine/render/InstancedProps.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WaterSurface.h"
#include "engine/ui/UISystem.h"

namespace prowl {

// Draws a frame as a fixed series of passes over shared mesh and texture caches, and reads the
// result back. Render first fills the textures that cameras draw into, then computes the main
// view, draws its shadows, and paints the scene and UI into the context's framebuffer. Preload
// spreads a scene's uploads over several calls, and SceneBuilt fetches what the finished scene
// uses. The caches are declared before the passes that refer to them, so they are built first and
// destroyed last.
struct GlRenderer::Impl {
    explicit Impl(GlContext& c, const RendererSettings& s)
        : context(c), settings(s), scene(meshes, textures), effects(meshes, textures), ui(textures) {}
    GlContext& context;
    RendererSettings settings;
    MeshCache meshes;
    TextureCache textures;
    ScenePass scene;
    SkyPass sky;
    EffectsPass effects;
    UiPass ui;
    std::vector<OverlayPanel> overlays;
    std::vector<Camera*> textureCameras;
    const SceneAssets* preloading = nullptr;  // the assets whose uploads are under way
    // Indexes of the next mesh and picture to upload from `preloading`, which let Preload resume
    // where its last call stopped.
    size_t meshesDone = 0, picturesDone = 0;
    bool errorReported = false;
};

GlRenderer::GlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GlRenderer::~GlRenderer() = default;

// Stops at the first pass that fails to initialise and returns null; what was built so far is
// released with `impl`.
std::unique_ptr<GlRenderer> GlRenderer::Create(World&, GlContext& context, const RendererSettings& settings,
                                               std::string& error) {
    auto impl = std::make_unique<Impl>(context, settings);
    bool gles = context.IsGles();
    int mapSize = std::clamp(settings.shadowMapSize, 256, 4096);
    // The clamped size is stored because Render passes it on for texel snapping, which must use
    // the size the shadow map was really made with.
    impl->settings.shadowMapSize = mapSize;
    if (!impl->scene.Init(gles, mapSize, error) || !impl->sky.Init(gles, error) || !impl->effects.Init(gles, error) ||
        !impl->ui.Init(gles, error))
        return nullptr;
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(impl)));
}

// With drawing switched off this returns before the statistics are cleared, so the last drawn
// frame's numbers stay.
void GlRenderer::Render(World& world) {
    if (!drawing_) return;
    Impl& m = *impl_;
    stats_ = {};
    int width = m.context.Width(), height = m.context.Height();
    UISystem& ui = world.Service<UISystem>();
    if (ui.ScreenSize() != Vec2{static_cast<float>(width), static_cast<float>(height)})
        ui.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    ShadowSettings shadows;
    shadows.enabled = m.settings.shadows;
    shadows.mapSize = m.settings.shadowMapSize;
    shadows.distance = m.settings.shadowDistance;
    // Comes before the main view because both use the same scene pass: its Prepare would replace
    // what the main view's Prepare set up. It also has the target textures painted before the main
    // frame can show them.
    DrawTextureViews(world);
    FrameView view = ComputeFrameView(world, width, height, shadows);

    m.scene.Prepare(world, view, stats_);
    m.scene.DrawShadows(view, stats_);

    // The texture views and the shadow pass draw to targets of their own, so framebuffer and
    // viewport are set again here.
    glBindFramebuffer(GL_FRAMEBUFFER, m.context.Framebuffer());
    glViewport(0, 0, width, height);
    Vec3 clear = view.sky ? view.fogColor : Vec3{view.clearColor.r, view.clearColor.g, view.clearColor.b};
    glClearColor(clear.x, clear.y, clear.z, 1);
    // glClear leaves the depth buffer untouched while depth writes are masked off, and an earlier
    // pass may have left them so.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Opaque geometry goes first so that its depth can hide what lies behind it; the layers that
    // blend come later, over finished colours, and the UI ends on top.
    m.scene.DrawOpaque(view, stats_);
    m.sky.Draw(view, stats_);
    m.effects.DrawWater(world, view, stats_);
    m.scene.DrawTransparent(view, stats_);
    m.effects.DrawSprites(world, view, stats_);
    m.ui.Draw(world, width, height, m.overlays, stats_);
    glBindVertexArray(0);
    // One look per frame: a GL error means a renderer bug, worth a line but not a stop.
    if (GLenum e = glGetError(); e != GL_NO_ERROR && !m.errorReported) {
        m.errorReported = true;
        Debug::Error(fmt::format("render: GL error {:#x} in a frame (reported once)", e));
    }
}

// Adds to the statistics Render has just cleared, and leaves the last target bound.
void GlRenderer::DrawTextureViews(World& world) {
    Impl& m = *impl_;
    world.Service<RenderSystem>().TextureCameras(m.textureCameras);
    for (Camera* camera : m.textureCameras) {
        GLuint framebuffer = m.textures.TargetFramebuffer(camera->targetTexture);
        // A camera whose target has no framebuffer is skipped for this frame.
        if (!framebuffer) continue;
        FrameView view = ComputeTextureView(world, *camera);
        m.scene.Prepare(world, view, stats_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, view.width, view.height);
        Color c = camera->clearColor;
        // Keeps the clear colour's alpha, so a picture can have a see-through background; the main
        // frame clears to alpha 1.
        glClearColor(c.r, c.g, c.b, c.a);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        m.scene.DrawOpaque(view, stats_);
        m.scene.DrawTransparent(view, stats_);
        ++stats_.textureViews;
    }
}

// Meant to be called again until it returns true. Meshes go first, and pictures start once the
// meshes are done. With nothing to upload the first call already returns true.
bool GlRenderer::Preload(World&, const SceneAssets& assets) {
    Impl& m = *impl_;
    if (!m.settings.preloadScenes) return true;
    // Assets are told apart by address alone; a different set starts the count again from zero.
    if (m.preloading != &assets) {
        m.preloading = &assets;
        m.meshesDone = m.picturesDone = 0;
    }
    auto start = std::chrono::steady_clock::now();
    // Checked before each upload, not during one, so a single large mesh or picture can run past
    // the budget.
    auto withinBudget = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() < PreloadBudgetMs;
    };
    const auto& meshes = assets.MeshesToUpload();
    const auto& pictures = assets.PicturesToUpload();
    while (m.meshesDone < meshes.size() && withinBudget()) m.meshes.Get(meshes[m.meshesDone++]);
    while (m.picturesDone < pictures.size() && withinBudget()) m.textures.Get(pictures[m.picturesDone++]);
    bool done = m.meshesDone == meshes.size() && m.picturesDone == pictures.size();
    // Forgetting the assets makes a later call with the same ones start over instead of finding
    // stale counts.
    if (done) m.preloading = nullptr;
    return done;
}

void GlRenderer::SceneBuilt(World& world) {
    Impl& m = *impl_;
    // Dropped even when preloading is off or was cut short, since a later set of assets could lie
    // at the same address and would inherit the old counts.
    m.preloading = nullptr;
    if (!m.settings.preloadScenes) return;
    // What the old scene alone used goes now rather than some hundred frames later.
    m.meshes.Sweep();
    m.textures.Sweep();
    RenderSystem& scene = world.Service<RenderSystem>();
    // The results of Get are ignored: the calls are made so that the first frame finds its meshes
    // and textures in the caches.
    for (MeshRenderer* r : scene.MeshRenderers()) {
        m.meshes.Get(r->mesh, r->material.texture != nullptr);
        if (r->material.texture) m.textures.Get(r->material.texture);
    }
    for (InstancedProps* p : scene.Instanced()) m.meshes.Get(p->mesh, p->material.texture != nullptr);
    for (WaterSurface* w : scene.Waters())
        if (w->mesh) m.meshes.Get(w->mesh);
    m.ui.Warm(world, m.context.Width(), m.context.Height());
}

void GlRenderer::SetOverlays(std::vector<OverlayPanel> panels) { impl_->overlays = std::move(panels); }

void GlRenderer::SetOverlayBackground(SpriteHandle sprite) { impl_->ui.SetPanelSprite(std::move(sprite)); }
uint64_t GlRenderer::MeshUploads() const { return impl_->meshes.Uploads(); }
bool GlRenderer::HasFont() const { return impl_->ui.HasFont(); }
bool GlRenderer::PrecompileShaders(std::string& error) { return impl_->scene.BuildAllVariants(error); }
int GlRenderer::Width() const { return impl_->context.Width(); }
int GlRenderer::Height() const { return impl_->context.Height(); }

// Returns tightly packed RGBA, four bytes per pixel, and leaves the context's framebuffer bound.
std::vector<uint8_t> GlRenderer::ReadPixels() const {
    int w = Width(), h = Height();
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, impl_->context.Framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL counts rows from the bottom; pictures are stored top row first.
    size_t stride = static_cast<size_t>(w) * 4;
    std::vector<uint8_t> row(stride);
    // Swaps rows from the outside in: with 5 rows, 0 and 4 change places, then 1 and 3, and the
    // middle row stays.
    for (int y = 0; y < h / 2; ++y) {
        uint8_t* a = pixels.data() + static_cast<size_t>(y) * stride;
        uint8_t* b = pixels.data() + static_cast<size_t>(h - 1 - y) * stride;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
    return pixels;
}

}  // namespace prowl
