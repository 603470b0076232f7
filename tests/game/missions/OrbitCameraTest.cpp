// OrbitCamera: turned by the screen's drag at its aiming speeds, pulled in by walls.
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiFixture.h"
#include "game/missions/OrbitCamera.h"
#include "game/player/FollowCamera.h"

namespace prowl::test {
namespace {

// Checks OrbitCamera on a tagged main camera, with a tagged character and a drag area on a HUD
// canvas. A drag goes in as pointer events through UISystem and comes out as a change of the
// orbit's yaw. Frames then let the camera move, and its distance from the character is measured.
struct OrbitWorld : MissionWorld {
    GameObject& deer = w.Spawn("lu");
    GameObject& eye = w.Spawn("Main Camera");
    OrbitCamera& orbit = eye.Add<OrbitCamera>();
    OrbitWorld() {
        deer.SetTag("Player");
        eye.SetTag(Camera::MainTag);
        GameObject& canvas = MakeCanvas(w, "HUD");
        MakeBox(w, canvas, "CameraDrag", {0, 0}, {1280, 720}).Add<CameraDragArea>();
    }
    void Drag(float pixels) {
        UISystem& ui = w.Service<UISystem>();
        // The same pointer id, 3, must press, move and lift. A frame follows the press and the
        // move, so that each is processed before the next event.
        ui.PointerDown(3, ScreenAt({0, 0}));
        Frames(1);
        ui.PointerMove(3, ScreenAt({pixels, 0}));
        Frames(1);
        ui.PointerUp(3, ScreenAt({pixels, 0}));
    }
};

TEST(OrbitCamera, ADragTurnsItByItsAimingSpeed) {
    OrbitWorld t;
    t.Frames(1);
    const float start = t.orbit.yaw;
    t.Drag(100);
    EXPECT_NEAR(t.orbit.yaw - start, 20, 1e-3) << "speed 2: a fifth of a degree a pixel";
    t.orbit.horizontalAimingSpeed = 4;
    t.Drag(100);
    // Both drags add up: 100 pixels at speed 2 give 20 degrees, 100 at speed 4 give 40.
    EXPECT_NEAR(t.orbit.yaw - start, 60, 1e-3);
    t.Frames(120);
    EXPECT_NEAR(Distance(t.eye.Position(), t.deer.Position() + Vec3{0, t.orbit.lookHeight, 0}), t.orbit.distance, 0.05f);
}

TEST(OrbitCamera, AWallBehindTheCharacterPullsItIn) {
    OrbitWorld t;
    // The wall is 1 thick and centred at z = -3, so its near face lies at -2.5, the limit checked
    // below.
    t.w.Spawn("Wall").Add<BoxCollider>([](BoxCollider& b) { b.size = {20, 20, 1}; }).Object().SetPosition({0, 0, -3});
    t.Frames(60);
    const Vec3 focus = t.deer.Position() + Vec3{0, t.orbit.lookHeight, 0};
    EXPECT_LT(Distance(t.eye.Position(), focus), 3);
    EXPECT_GT(t.eye.Position().z, -2.5f) << "in front of the wall";
}

}  // namespace
}  // namespace prowl::test
