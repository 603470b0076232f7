// A real frame drawn offscreen: the sky above, a lit box right of the view's centre, a UI bar,
// and the same shaders building on OpenGL ES 3.0. Skipped where no GL context can be made.
#include <gtest/gtest.h>

#include <memory>

#include "backends/render/OffscreenKit.h"
#include "backends/sdl/GlContext.h"
#include "backends/sdl/render/GlRenderer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkySettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace prowl::test {
namespace {

// Draws small frames without a window and checks the colour of chosen pixels, then builds the
// shaders on both OpenGL and OpenGL ES. Each test makes a context first, creates the renderer on
// it, and is skipped if there is no context. In the drawing tests the world takes over the
// renderer as a service, World::Frame draws, and ReadPixels fetches the result. The probed columns
// and rows follow from this frame size, so changing it means working them out again.
constexpr int Width = 96, Height = 64;

Pixel At(const std::vector<uint8_t>& rgba, int x, int y) { return test::At(rgba, Width, x, y); }
// GTEST_SKIP returns only from the function it stands in, so this hands back null and each test
// does the skipping itself.
std::unique_ptr<GlContext> ContextOrSkip(bool gles) { return OffscreenContextOrNull(Width, Height, gles); }

TEST(OffscreenFrame, DrawsSkySceneAndUiWhereTheyBelong) {
    std::unique_ptr<GlContext> context = ContextOrSkip(false);
    if (!context) GTEST_SKIP() << "no GL context here";
    std::vector<uint8_t> pixels;
    auto log = std::make_shared<CaptureSink>();
    Debug::AddSink(log);
    {
        // The inner block ends the world, and the renderer with it, while the context still exists
        // and the sink still listens, so messages logged during teardown are checked as well.
        World world;
        std::string error;
        auto made = GlRenderer::Create(world, *context, RendererSettings{}, error);
        ASSERT_TRUE(made) << error;
        GlRenderer& renderer = world.InstallService(std::move(made));

        GameObject& camera = world.Spawn("Camera");
        camera.SetTag(Camera::MainTag);
        camera.Add<Camera>();
        camera.SetPosition({0, 0, -6});
        // Without fog, distance mixes no other colour into the red of the box that is measured
        // below.
        world.Spawn("Sky").Add<SkySettings>([](SkySettings& s) { s.fogDensity = 0; });
        GameObject& sun = world.Spawn("Sun");
        // The light travels down and towards positive z, as the camera looks, so it falls on the
        // side of the box that the camera sees.
        sun.LookAt({0.3f, -1, 1});
        sun.Add<Light>();
        GameObject& box = world.Spawn("Box");
        box.SetPosition({1.5f, 0, 0});
        box.Add<MeshRenderer>([](MeshRenderer& r) {
            r.mesh = std::make_shared<const Mesh>(MeshBuilder().Box({2, 2, 2}, Color::Rgb(220, 30, 30)).Build());
        });
        GameObject& canvas = world.Spawn("Canvas");
        canvas.Add<Canvas>();
        GameObject& bar = world.Spawn("Bar", &canvas);
        bar.Add<RectTransform>([](RectTransform& r) {
            r.anchorMin = r.anchorMax = r.pivot = {0, 0};
            r.sizeDelta = {400, 100};  // canvas units: 30 × 8.9 pixels of this small frame
        });
        bar.Add<Image>([](Image& i) {
            i.color = Color::Rgb(20, 200, 40);
            i.type = ImageType::Filled;
        });
        // Half of the bar's 30 pixels is 15: column 4 lies in the filled part and column 24 in the
        // rest. The probed row is the third from the bottom, within the bar's 8.9 rows.
        bar.Get<Image>()->SetFillAmount(0.5f);

        world.Frame(1.0f / 60);
        pixels = renderer.ReadPixels();
        EXPECT_GT(renderer.Stats().drawCalls, 2);
        EXPECT_EQ(renderer.MeshUploads(), 1u);
        world.Frame(1.0f / 60);
        // The upload count runs on across frames, so staying at 1 means the second frame sent
        // nothing again.
        EXPECT_EQ(renderer.MeshUploads(), 1u);  // cached by mesh
    }
    Debug::RemoveSink(log);
    // The message is evaluated only on failure, when at least one line has matched, so front() is
    // not called on an empty log.
    EXPECT_FALSE(log->Contains("render:")) << log->Lines().front();
    Pixel sky = At(pixels, Width / 2, 2);
    EXPECT_GT(sky.b, sky.r + 30);
    Pixel box = At(pixels, Width / 2 + 14, Height / 2);
    EXPECT_GT(box.r, box.g + 60);
    EXPECT_GT(box.r, box.b + 60);
    // The mirror image of the box's column: a flipped x axis would put the red here.
    Pixel left = At(pixels, Width / 2 - 14, Height / 2);
    EXPECT_LT(left.r, left.b);  // nothing there but sky
    Pixel filled = At(pixels, 4, Height - 3);
    EXPECT_GT(filled.g, filled.r + 100);
    Pixel unfilled = At(pixels, 24, Height - 3);
    EXPECT_LT(unfilled.g, unfilled.b + 30);
}

TEST(OffscreenFrame, AMaskedPanelsChildIsDrawnOnlyInsideThePanel) {
    std::unique_ptr<GlContext> context = ContextOrSkip(false);
    if (!context) GTEST_SKIP() << "no GL context here";
    World world;
    std::string error;
    auto made = GlRenderer::Create(world, *context, RendererSettings{}, error);
    ASSERT_TRUE(made) << error;
    GlRenderer& renderer = world.InstallService(std::move(made));
    GameObject& canvas = world.Spawn("Canvas");
    canvas.Add<Canvas>();
    // A window over the second quarter of the width, holding a strip three times as wide.
    GameObject& window = world.Spawn("Window", &canvas);
    window.Add<RectTransform>([](RectTransform& r) {
        r.anchorMin = {0.25f, 0};
        r.anchorMax = {0.5f, 1};
    });
    window.Add<RectMask>();
    GameObject& strip = world.Spawn("Strip", &window);
    strip.Add<RectTransform>([](RectTransform& r) {
        // Anchors are fractions of the parent. The window covers columns 24 to 48, so -1 to 2
        // stretches the strip from column 0 to 72, and 0.25 to 0.75 gives it rows 16 to 48.
        r.anchorMin = {-1, 0.25f};
        r.anchorMax = {2, 0.75f};
    });
    strip.Add<Image>([](Image& i) { i.color = Color::Rgb(20, 220, 40); });
    world.Frame(1.0f / 60);
    std::vector<uint8_t> pixels = renderer.ReadPixels();
    Pixel inside = At(pixels, Width * 3 / 8, Height / 2);
    EXPECT_GT(inside.g, inside.r + 100);
    // Columns 12 and 60 lie outside the window but within the strip's own 0 to 72, so without the
    // mask both would be green.
    for (int x : {Width / 8, Width * 5 / 8}) {
        Pixel outside = At(pixels, x, Height / 2);
        EXPECT_LT(outside.g, 100) << "column " << x;
    }
}

class ShaderVariants : public testing::TestWithParam<bool> {};

TEST_P(ShaderVariants, AllBuildOnOpenGlAndOpenGlEs) {
    std::unique_ptr<GlContext> context = ContextOrSkip(GetParam());
    if (!context) GTEST_SKIP() << "no such context here";
    // Makes sure the context is of the kind asked for; otherwise both variants could pass on the
    // same API.
    EXPECT_EQ(context->IsGles(), GetParam());
    World world;
    std::string error;
    auto renderer = GlRenderer::Create(world, *context, RendererSettings{}, error);
    ASSERT_TRUE(renderer) << error;
    EXPECT_TRUE(renderer->PrecompileShaders(error)) << error;
}

// The names replace the bare parameter in test listings. gtest wants them unique and made of
// letters, digits and underscores, hence no dot in the version.
INSTANTIATE_TEST_SUITE_P(Apis, ShaderVariants, testing::Values(false, true),
                         [](const auto& c) { return std::string(c.param ? "OpenGlEs3" : "OpenGl33Core"); });

}  // namespace
}  // namespace prowl::test
