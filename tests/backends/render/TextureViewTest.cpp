// A camera drawing into a texture that a UI image shows, and layers keeping a preview's model
// out of the world's view and the world out of the preview. Skipped where no GL context can be made.
#include <gtest/gtest.h>

#include <memory>

#include "backends/render/OffscreenKit.h"
#include "backends/sdl/render/GlRenderer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace prowl::test {
namespace {

constexpr int Width = 96, Height = 64;
constexpr int PreviewLayer = Layers::FirstPreview;

void SpawnBox(World& w, const char* name, Vec3 at, Color color, int layer) {
    GameObject& box = w.Spawn(name);
    box.SetPosition(at);
    box.SetLayer(layer);
    box.Add<MeshRenderer>([&](MeshRenderer& r) { r.mesh = std::make_shared<const Mesh>(MeshBuilder().Box({2, 2, 2}, color).Build()); });
}

TEST(TextureView, APreviewCameraDrawsOnlyItsLayerIntoTheImageAndTheScreenLeavesThatLayerOut) {
    std::unique_ptr<GlContext> context = OffscreenContextOrNull(Width, Height, false);
    if (!context) GTEST_SKIP() << "no GL context here";
    std::vector<uint8_t> pixels;
    auto log = std::make_shared<CaptureSink>();
    Debug::AddSink(log);
    int textureViews = 0;
    {
        World world;
        std::string error;
        auto made = GlRenderer::Create(world, *context, RendererSettings{}, error);
        ASSERT_TRUE(made) << error;
        GlRenderer& renderer = world.InstallService(std::move(made));

        GameObject& main = world.Spawn("Main Camera");
        main.SetTag(Camera::MainTag);
        main.SetPosition({0, 0, -6});
        main.Add<Camera>([](Camera& c) {
            c.clearColor = Color::Rgb(0, 0, 0);
            c.cullingMask = Layers::AllBut(Layers::Previews);
        });
        world.Spawn("Sun").Add<Light>();
        // The world's box on the right, the preview's model on the left: both in both views.
        SpawnBox(world, "WorldBox", {1.5f, 0, 0}, Color::Rgb(220, 30, 30), Layers::Default);
        SpawnBox(world, "Model", {-1.5f, 0, 0}, Color::Rgb(30, 220, 30), PreviewLayer);

        SpriteHandle target = Sprite::RenderTarget("preview", 32, 32);
        GameObject& preview = world.Spawn("PreviewCamera");
        preview.SetPosition({0, 0, -5});
        preview.Add<Camera>([&](Camera& c) {
            c.clearColor = Color::Rgb(20, 40, 230);
            c.cullingMask = Layers::Only(PreviewLayer);
            c.targetTexture = target;
        });
        EXPECT_EQ(Camera::Main(), main.Get<Camera>());

        // The image fills the top-left quarter of the screen.
        GameObject& canvas = world.Spawn("Canvas");
        canvas.Add<Canvas>();
        GameObject& image = world.Spawn("Preview", &canvas);
        image.Add<RectTransform>([](RectTransform& r) {
            r.anchorMin = {0, 0.5f};
            r.anchorMax = {0.5f, 1};
        });
        image.Add<RawImage>([&](RawImage& i) { i.texture = target; });

        world.Frame(1.0f / 60);
        pixels = renderer.ReadPixels();
        textureViews = renderer.Stats().textureViews;
    }
    Debug::RemoveSink(log);
    EXPECT_FALSE(log->Contains("render:")) << log->Lines().front();
    EXPECT_EQ(textureViews, 1);
    auto at = [&](int x, int y) { return At(pixels, Width, x, y); };
    // The screen: the world's box shows, the model's spot is empty.
    Pixel worldBox = at(Width / 2 + 14, Height / 2 + 6);
    EXPECT_GT(worldBox.r, worldBox.g + 60);
    Pixel modelSpot = at(Width / 2 - 14, Height / 2 + 6);
    EXPECT_LT(modelSpot.g, 40);
    // The image: the model on its left half, the preview's clear colour where the world's box would be.
    Pixel model = at(Width / 4 - 8, Height / 4);
    EXPECT_GT(model.g, model.r + 60);
    Pixel clear = at(Width / 4 + 8, Height / 4);
    EXPECT_GT(clear.b, 180);
    EXPECT_LT(clear.r, 60);
}

}  // namespace
}  // namespace prowl::test
