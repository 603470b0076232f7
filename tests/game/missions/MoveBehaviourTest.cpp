// MoveBehaviour's movement: steering seen from the camera, running, jumping, and nothing while paused.
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"

namespace prowl::test {
namespace {

// Puts a character on a floor in front of a camera and drives MoveBehaviour through the fixture's
// axes and buttons. The constructor builds the scene and runs ten frames, so a test begins with a
// settled character. A test then sets a control, lets time run, and reads position, yaw and the
// Animator's flags.
struct WalkWorld : MissionWorld {
    GameObject& floor = w.Spawn("Floor");
    GameObject& eye = w.Spawn("Main Camera");
    GameObject& deer = w.Spawn("lu");
    MoveBehaviour* move = nullptr;
    WalkWorld() {
        // The box is 1 high and centred at -0.5, so its top face lies at y = 0, the height the
        // landing check expects.
        floor.Add<BoxCollider>([](BoxCollider& b) { b.size = {400, 1, 400}; }).Object().SetPosition({0, -0.5f, 0});
        eye.SetTag(Camera::MainTag);
        eye.Add<Camera>();
        eye.SetRotation(Quat::AngleAxis(90, Vec3::Up()));  // looking along +x
        deer.SetPosition({0, 0.05f, 0});
        deer.Add<CharacterController>([](CharacterController& c) {
            c.radius = 0.5f;
            c.height = 1.7f;
            c.center = {0, 0.9f, 0};
        });
        deer.Add<Animator>([](Animator& a) { a.controller = MissionParameters(); });
        move = &deer.Add<MoveBehaviour>();
        Frames(10);
    }
};

TEST(MoveBehaviour, ForwardIsAwayFromTheCameraAndTheCharacterTurnsThatWay) {
    WalkWorld t;
    t.Kit().SetAxis("Vertical", 1);
    t.Seconds(1);
    EXPECT_NEAR(t.deer.Position().x, t.move->walkSpeed, 0.5f);
    EXPECT_NEAR(t.deer.Position().z, 0, 0.05f);
    EXPECT_NEAR(t.deer.Rotation().Yaw(), 90, 1);
    EXPECT_TRUE(t.deer.Get<Animator>()->GetBool("walk"));
    t.Kit().Hold("runButton");
    // The run is measured from here, because the second of walking has already moved the character
    // along x.
    const float before = t.deer.Position().x;
    t.Seconds(1);
    EXPECT_NEAR(t.deer.Position().x - before, t.move->runSpeed, 1);
    EXPECT_TRUE(t.deer.Get<Animator>()->GetBool("run"));
    EXPECT_FALSE(t.deer.Get<Animator>()->GetBool("walk"));
}

TEST(MoveBehaviour, JumpsFromTheGroundAndLandsAgain) {
    WalkWorld t;
    t.Kit().Hold("jumpButton");
    // Twelve frames catch the character still in the air; the 1.5 seconds after the release let it
    // come down.
    t.Frames(12);
    t.Kit().Release("jumpButton");
    EXPECT_GT(t.deer.Position().y, 0.5f);
    EXPECT_TRUE(t.deer.Get<Animator>()->GetBool("jump"));
    t.Seconds(1.5f);
    EXPECT_NEAR(t.deer.Position().y, 0, 0.1f);
    EXPECT_FALSE(t.deer.Get<Animator>()->GetBool("jump"));
}

TEST(MoveBehaviour, ReadsNoControlWhileTheGameStandsStill) {
    WalkWorld t;
    Time::SetScale(0);
    t.Kit().SetAxis("Vertical", 1);
    t.Kit().Hold("g");
    t.Frames(30);
    EXPECT_NEAR(t.deer.Position().x, 0, 0.01f);
    // A static member, so it is read from the class and not through t.move.
    EXPECT_FALSE(MoveBehaviour::pantherattack);
}

}  // namespace
}  // namespace prowl::test
