// Render components as data: inspection by name, the registry of live components, camera mapping.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/InstancedProps.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SkySettings.h"

namespace prowl::test {
namespace {

// Covers what render components offer to the rest of the engine: fields read and written as text,
// messages sent by name, the RenderSystem's lists of live components, and the cameras' choice,
// layer masks and projection. Components are added to objects in a World, and the RenderSystem
// service is asked again after each change to an object or component. Read and Write look a field
// up through the component's type; an unknown field reads as a marker text.
std::string Read(Component& c, const char* field) {
    const FieldInfo* f = c.Type().FindField(field);
    return f ? f->read(c) : "<no field>";
}

// False means either that the field does not exist or that it refused the text; callers cannot
// tell the two apart.
bool Write(Component& c, const char* field, const char* text) {
    const FieldInfo* f = c.Type().FindField(field);
    return f && f->write(c, text);
}

TEST(RenderComponents, MainFieldsAreInspectableByName) {
    World w;
    GameObject& o = w.Spawn("Lamp");
    auto& light = o.Add<Light>();
    auto& renderer = o.Add<MeshRenderer>();
    auto& sky = o.Add<SkySettings>();
    auto& sparks = o.Add<ParticleEmitter>();

    EXPECT_TRUE(Write(light, "intensity", "0.25"));
    EXPECT_FLOAT_EQ(light.intensity, 0.25f);
    EXPECT_EQ(Read(renderer, "enabled"), "true");
    EXPECT_TRUE(Write(renderer, "enabled", "false"));
    EXPECT_FALSE(renderer.IsEnabled());
    EXPECT_TRUE(Write(sky, "night", "true"));
    EXPECT_TRUE(sky.night);
    // The horizon follows the flag just written by name, so no frame has to run in between.
    EXPECT_EQ(sky.Horizon(), sky.nightHorizon);
    EXPECT_TRUE(Write(sparks, "rate", "42"));
    EXPECT_EQ(Read(sparks, "rate"), "42");
    EXPECT_FALSE(Write(sparks, "rate", "lots"));

    // One of the four components on the object answers the message; it flips the night flag that
    // was set to true above.
    EXPECT_EQ(w.SendMessage(o, "ToggleNight"), 1);
    EXPECT_FALSE(sky.night);
    EXPECT_EQ(w.SendMessage(o, "Burst", "12"), 1);
    // Exactly 12 although the rate is 42, because no frame has run to add births.
    EXPECT_EQ(sparks.ParticleCount(), 12);
    EXPECT_EQ(Read(sparks, "particleCount"), "12");
}

TEST(RenderSystem, ListsExactlyTheEnabledComponentsOnActiveObjects) {
    World w;
    RenderSystem& scene = w.Service<RenderSystem>();
    GameObject& a = w.Spawn("A");
    auto& ra = a.Add<MeshRenderer>();
    GameObject& b = w.Spawn("B");
    b.Add<MeshRenderer>();
    b.Add<InstancedProps>();
    EXPECT_EQ(scene.MeshRenderers().size(), 2u);
    EXPECT_EQ(scene.Instanced().size(), 1u);
    // Two separate ways out of the lists: the component's own switch for A, the whole object's for
    // B.
    ra.SetEnabled(false);
    b.SetActive(false);
    EXPECT_TRUE(scene.MeshRenderers().empty());
    EXPECT_TRUE(scene.Instanced().empty());
    // B's renderer is live again here, so it is the destruction that has to take it off the list.
    // A's stays disabled and cannot hide a mistake.
    b.SetActive(true);
    w.Destroy(b);
    w.RunFrames(1);
    EXPECT_TRUE(scene.MeshRenderers().empty());
}

TEST(RenderSystem, MainCameraIsTheTaggedOneAndTheSunTheBrightestDirectionalLight) {
    World w;
    RenderSystem& scene = w.Service<RenderSystem>();
    EXPECT_EQ(scene.MainCamera(), nullptr);
    auto& spare = w.Spawn("Spare").Add<Camera>();
    // With no tagged camera around, an untagged one serves as the main camera.
    EXPECT_EQ(scene.MainCamera(), &spare);
    GameObject& main = w.Spawn("Main");
    main.SetTag(Camera::MainTag);
    auto& camera = main.Add<Camera>();
    EXPECT_EQ(scene.MainCamera(), &camera);
    EXPECT_EQ(Camera::Main(), &camera);
    // A disabled camera loses its claim in spite of its tag, and the choice falls back to the
    // spare.
    camera.SetEnabled(false);
    EXPECT_EQ(scene.MainCamera(), &spare);

    // The point light has the highest intensity of the three, so picking by intensity alone would
    // return it instead of the sun.
    w.Spawn("Lamp").Add<Light>([](Light& l) { l.type = LightType::Point; l.intensity = 9; });
    w.Spawn("Dim").Add<Light>([](Light& l) { l.intensity = 0.3f; });
    auto& bright = w.Spawn("Sun").Add<Light>([](Light& l) { l.intensity = 1.2f; });
    EXPECT_EQ(scene.Sun(), &bright);
}

TEST(RenderSystem, ACameraDrawingIntoATextureIsNeverTheMainCamera) {
    World w;
    RenderSystem& scene = w.Service<RenderSystem>();
    GameObject& preview = w.Spawn("PreviewCamera");
    preview.SetTag(Camera::MainTag);
    auto& textureCamera = preview.Add<Camera>([](Camera& c) { c.targetTexture = Sprite::RenderTarget("preview", 256, 256); });
    // Tagged and the only camera there is, yet still not chosen, because it has a target texture.
    EXPECT_EQ(scene.MainCamera(), nullptr);
    auto& screen = w.Spawn("Screen").Add<Camera>();
    EXPECT_EQ(scene.MainCamera(), &screen);
    std::vector<Camera*> drawn;
    scene.TextureCameras(drawn);
    EXPECT_EQ(drawn, std::vector<Camera*>{&textureCamera});
    textureCamera.SetEnabled(false);
    // The vector still holds the camera from the first call; it ends up empty only if the call
    // replaces the contents and does not append.
    scene.TextureCameras(drawn);
    EXPECT_TRUE(drawn.empty());
}

TEST(Layers, ChildrenTakeTheirParentsLayerAndCamerasSeeByMask) {
    World w;
    auto log = std::make_shared<CaptureSink>();
    Debug::AddSink(log);
    GameObject& model = w.Spawn("Model");
    GameObject& leg = w.Spawn("Leg", &model);
    // The second argument hands the layer on to children that already exist, here Leg; Tail below
    // is spawned later and takes it from its parent.
    model.SetLayer(Layers::FirstPreview, true);
    EXPECT_EQ(leg.Layer(), Layers::FirstPreview);
    EXPECT_EQ(w.Spawn("Tail", &model).Layer(), Layers::FirstPreview);
    EXPECT_EQ(w.Spawn("Tree").Layer(), Layers::Default);
    // Valid layers are 0 to 31. A refused one is logged and leaves the old layer in place.
    leg.SetLayer(32);
    EXPECT_EQ(leg.Layer(), Layers::FirstPreview);
    EXPECT_TRUE(log->Contains("GameObject: Leg cannot take the layer 32 (0..31)"));
    Debug::RemoveSink(log);

    Camera world, preview;
    world.cullingMask = Layers::AllBut(Layers::Previews);
    preview.cullingMask = Layers::Only(Layers::FirstPreview);
    EXPECT_TRUE(world.Sees(Layers::Default));
    // The preview layers are a run of eight: FirstPreview + 7 is still hidden from the world
    // camera, and + 8 is seen again.
    EXPECT_FALSE(world.Sees(Layers::FirstPreview + 7));
    EXPECT_TRUE(world.Sees(Layers::FirstPreview + 8));
    EXPECT_TRUE(preview.Sees(Layers::FirstPreview));
    EXPECT_FALSE(preview.Sees(Layers::Default));
}

TEST(Camera, ItsRightIsTheScreensRightAndItsUpTheScreensUp) {
    World w;
    GameObject& o = w.Spawn("Eye");
    auto& camera = o.Add<Camera>();
    o.SetPosition({0, 2, 0});
    o.SetRotation(Quat::AngleAxis(90, Vec3::Up()));  // looking along +x; its right is -z
    Vec2 screen{1280, 720};
    // The point lies at the eye's height, 10 units straight ahead, so it lands in the middle of
    // 1280 × 720, and z gives the distance ahead.
    auto centre = camera.WorldToScreenPoint({10, 2, 0}, screen);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 640, 1e-2f);
    EXPECT_NEAR(centre->y, 360, 1e-2f);
    EXPECT_NEAR(centre->z, 10, 1e-4f);
    EXPECT_GT(camera.WorldToScreenPoint(Vec3{10, 2, 0} + o.Right(), screen)->x, 640);
    // Screen y grows upwards: a point one unit higher in the world gets a larger y.
    EXPECT_GT(camera.WorldToScreenPoint({10, 3, 0}, screen)->y, 360);
    // A point behind the camera has no screen position, so the result is empty.
    EXPECT_FALSE(camera.WorldToScreenPoint({-10, 2, 0}, screen));

    // There and back: the world point goes to the screen, and the direction through that spot must
    // lead to it again. The point is off centre on both axes, so a flipped axis would show. Both
    // directions have unit length, so a dot product of 1 means that they agree.
    Vec3 onScreen = *camera.WorldToScreenPoint({10, 4, -3}, screen);
    Vec3 through = camera.ScreenPointToDirection({onScreen.x, onScreen.y}, screen);
    Vec3 expected = (Vec3{10, 4, -3} - o.Position()).Normalized();
    EXPECT_NEAR(Dot(through, expected), 1, 1e-5f);
}

}  // namespace
}  // namespace prowl::test
