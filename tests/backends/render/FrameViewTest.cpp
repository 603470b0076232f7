// The frame's shared view: camera, sun and sky read from the world, and the shadow box.
#include <gtest/gtest.h>

#include <cmath>

#include "backends/sdl/render/FrameView.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SkySettings.h"

namespace prowl::test {
namespace {

TEST(FrameView, ReadsTheMainCameraTheSunAndTheSkyShown) {
    World w;
    GameObject& eye = w.Spawn("Eye");
    eye.SetTag(Camera::MainTag);
    eye.Add<Camera>();
    eye.SetPosition({1, 2, 3});
    GameObject& sun = w.Spawn("Sun");
    sun.LookAt({0, -1, 0.5f});  // shining down and north
    sun.Add<Light>([](Light& l) { l.intensity = 0.5f; });
    SkySettings& sky = w.Spawn("Sky").Add<SkySettings>();
    sky.night = true;

    FrameView v = ComputeFrameView(w, 800, 600, ShadowSettings{});
    EXPECT_EQ(v.cameraPosition, (Vec3{1, 2, 3}));
    EXPECT_GT(v.sunDirection.y, 0.8f);  // towards the sun: up
    EXPECT_LT(v.sunDirection.z, 0);
    EXPECT_NEAR(v.sunColor.x, 0.5f, 1e-6f);
    EXPECT_TRUE(v.night);
    EXPECT_EQ(v.horizon, (Vec3{sky.nightHorizon.r, sky.nightHorizon.g, sky.nightHorizon.b}));
    EXPECT_TRUE(v.shadows);
}

TEST(FrameView, AnEmptySceneStillHasAViewAndASunButNoSky) {
    World w;
    FrameView v = ComputeFrameView(w, 640, 360, ShadowSettings{});
    EXPECT_FALSE(v.sky);
    EXPECT_GT(v.sunDirection.y, 0);
    EXPECT_FALSE(v.shadows);  // the default sun casts none: no light object asked for them
    Vec4 ahead = v.viewProjection * Vec4{0, 0, 0, 1};
    EXPECT_GT(ahead.w, 0);  // the origin is in front of the default camera
}

TEST(FrameView, ShadowBoxStaysOnTheTexelGridAsTheCameraMoves) {
    World w;
    GameObject& eye = w.Spawn("Eye");
    eye.SetTag(Camera::MainTag);
    eye.Add<Camera>();
    GameObject& sun = w.Spawn("Sun");
    sun.SetRotation(Quat::Euler(50, 30, 0));
    sun.Add<Light>();
    ShadowSettings settings;
    for (float x : {0.0f, 0.013f, 0.4f, 7.77f}) {
        eye.SetPosition({x, 3, x * 0.5f});
        FrameView v = ComputeFrameView(w, 800, 600, settings);
        ASSERT_TRUE(v.shadows);
        Vec4 origin = v.shadowViewProjection * Vec4{0, 0, 0, 1};
        float texels = static_cast<float>(settings.mapSize) * 0.5f;
        EXPECT_NEAR(origin.x * texels, std::round(origin.x * texels), 1e-2f);
        EXPECT_NEAR(origin.y * texels, std::round(origin.y * texels), 1e-2f);
        // Ground right in front of the camera lands inside the map.
        Vec3 ground = eye.Position() + Vec3{eye.Forward().x, 0, eye.Forward().z} * 10 - Vec3{0, 3, 0};
        Vec4 t = v.shadowMatrix * Vec4{ground.x, ground.y, ground.z, 1};
        EXPECT_GT(t.x, 0.05f);
        EXPECT_LT(t.x, 0.95f);
        EXPECT_GT(t.y, 0.05f);
        EXPECT_LT(t.y, 0.95f);
    }
}

TEST(FrameView, UsesTheNearestLampsInRange) {
    World w;
    for (int i = 0; i < 6; ++i) {
        GameObject& lamp = w.Spawn("Lamp");
        lamp.SetPosition({static_cast<float>(i * 10), 0, 0});
        lamp.Add<Light>([](Light& l) {
            l.type = LightType::Point;
            l.range = 5;
        });
    }
    w.Spawn("Off").Add<Light>([](Light& l) {
        l.type = LightType::Point;
        l.intensity = 0;
    });
    FrameView v = ComputeFrameView(w, 800, 600, ShadowSettings{});
    ASSERT_EQ(v.pointCount, FrameView::MaxPointLights);
    // The default camera stands near the origin: the farthest two lamps are left out.
    for (int i = 0; i < v.pointCount; ++i) EXPECT_LT(v.pointPositions[static_cast<size_t>(i)].x, 40);
}

}  // namespace
}  // namespace prowl::test
