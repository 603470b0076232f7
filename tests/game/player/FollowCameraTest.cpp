// FollowCamera: behind and above the animal, eased, orbited by a drag, never under the ground.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/TerrainCollider.h"
#include "engine/ui/UiFixture.h"
#include "game/player/FollowCamera.h"
#include "game/player/PlayerFixture.h"

namespace prowl {
namespace {

// Places a camera and a tagged animal in an empty world and checks where the eye ends up. The
// resting place is worked out by Back and Up from a 6 m arm around a point 1 m above the animal:
// at 18° that is about 5.71 m back and 2.85 m up. Tests move the animal or change yaw and pitch,
// then run enough frames for the easing to settle.
struct CameraWorld {
    World w;
    GameObject& animal = w.Spawn("Predator");
    GameObject& eye = w.Spawn("Main Camera");
    FollowCamera& follow = eye.Add<FollowCamera>();
    CameraWorld() {
        animal.SetTag("Player");
        eye.SetTag("MainCamera");
    }
};

float Back(float pitch) { return 6 * std::cos(pitch * Deg2Rad); }
float Up(float pitch) { return 1 + 6 * std::sin(pitch * Deg2Rad); }

TEST(FollowCamera, StartsBehindAndAboveLookingAtTheAnimal) {
    CameraWorld c;
    c.w.RunFrames(1);
    EXPECT_NEAR(c.eye.Position().x, 0, 1e-4);
    EXPECT_NEAR(c.eye.Position().y, Up(18), 1e-4);
    EXPECT_NEAR(c.eye.Position().z, -Back(18), 1e-4);
    Vec3 toFocus = (Vec3{0, 1, 0} - c.eye.Position()).Normalized();
    EXPECT_GT(Dot(c.eye.Forward(), toFocus), 0.9999f);
}

TEST(FollowCamera, EasesAfterTheAnimalAndTurnsWithIt) {
    CameraWorld c;
    c.w.RunFrames(1);
    c.animal.SetPosition({0, 0, 10});
    c.w.RunFrames(1);
    // This is the distance covered of the 10 m the animal jumped: 0 would mean no following, 10 a
    // snap with no easing.
    float z = c.eye.Position().z + Back(18);
    EXPECT_GT(z, 0.5f);
    EXPECT_LT(z, 5);
    c.animal.RotateYaw(180);
    c.w.RunFrames(240);
    EXPECT_NEAR(c.eye.Position().z, 10 + Back(18), 1e-2);
}

TEST(FollowCamera, ADragOnTheScreenAreaOrbitsIt) {
    CameraWorld c;
    GameObject& canvas = test::MakeCanvas(c.w, "HUD");
    test::MakeBox(c.w, canvas, "CameraDrag", {0, 0}, {1280, 720}).Add<CameraDragArea>();
    UISystem& ui = c.w.Service<UISystem>();
    c.w.RunFrames(1);
    ui.PointerDown(3, test::ScreenAt({0, 0}));
    c.w.RunFrames(1);
    ui.PointerMove(3, test::ScreenAt({300, 0}));
    c.w.RunFrames(1);
    ui.PointerUp(3, test::ScreenAt({300, 0}));
    EXPECT_NEAR(c.follow.yaw, 90, 1e-3);
    // The count is bounded on both sides: long enough for the easing to settle, short enough that
    // the drag still holds. The next test finds the camera swinging back by frame 100.
    c.w.RunFrames(80);
    EXPECT_NEAR(c.eye.Position().x, -Back(18), 1e-2);
    EXPECT_NEAR(c.eye.Position().z, 0, 1e-2);
}

TEST(FollowCamera, SwingsBackBehindTheAnimalAfterADragTheShortWay) {
    CameraWorld c;
    c.w.RunFrames(1);
    c.follow.Orbit({900, 0});   // 270° one way is 90° the other
    c.w.RunFrames(60);
    EXPECT_NEAR(c.follow.yaw, 270, 1e-3) << "held while the drag is fresh";
    c.w.RunFrames(40);
    // The 270 has been taken as -90, so yaw climbs to 0 through a quarter turn and not three
    // quarters.
    EXPECT_LT(c.follow.yaw, 0);
    EXPECT_GT(c.follow.yaw, -90);
    c.w.RunFrames(400);
    EXPECT_EQ(c.follow.yaw, 0);
    EXPECT_NEAR(c.eye.Position().x, 0, 1e-2);
    EXPECT_NEAR(c.eye.Position().z, -Back(18), 1e-2);
}

TEST(FollowCamera, NeverGoesBelowTheGround) {
    CameraWorld c;
    c.w.Spawn("Terrain").Add<TerrainCollider>([](TerrainCollider& t) {
        t.center = {-50, 0, -50};
        t.SetHeights(2, 2, 100, {4, 4, 4, 4});
    });
    // At 2° the eye would rest near 1.21 m, inside ground that is 4 m high, so the clearance of
    // 0.6 m decides the height.
    c.follow.pitch = 2;
    c.w.RunFrames(10);
    EXPECT_NEAR(c.eye.Position().y, 4 + 0.6f, 1e-4);
}

}  // namespace
}  // namespace prowl
