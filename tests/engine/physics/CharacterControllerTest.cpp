// Character controller: steps, walls, slopes, gravity and the grounded flag.
#include "engine/physics/CharacterController.h"

#include <gtest/gtest.h>

#include "engine/physics/PhysicsTestKit.h"

namespace prowl::test {
namespace {

/// Walks its controller along +x at 2 m/s every frame.
class Walker : public Behaviour {
    PROWL_COMPONENT(Walker, Behaviour)
public:
    Vec3 speed{2, 0, 0};
    // The call is made every frame even when the speed is zero, so a walker that stands still goes
    // on being driven by its controller.
    void Update() override { Object().Get<CharacterController>()->SimpleMove(speed); }
};

GameObject& SpawnWalker(World& w, Vec3 at) {
    auto& o = w.Spawn("Walker");
    o.SetPosition(at);
    o.Add<CharacterController>([](CharacterController& c) {
        c.radius = 0.4f;
        c.height = 1.8f;
        // Half of the height of 1.8, which puts the bottom of the controller at the object's
        // origin. Position().y is therefore the height of the feet, and the tests compare it
        // directly with the ground.
        c.center = {0, 0.9f, 0};
        // The step cases of 0.2 and 0.5 lie on either side of this value; a change here has to
        // keep it between them.
        c.stepOffset = 0.3f;
    });
    o.Add<Walker>();
    return o;
}

GameObject& Block(World& w, const char* name, Vec3 center, Vec3 size, Quat rotation = {}) {
    auto& o = w.Spawn(name);
    o.SetPosition(center);
    o.SetRotation(rotation);
    o.Add<BoxCollider>([&](BoxCollider& b) { b.size = size; });
    return o;
}

struct StepCase {
    const char* name;
    float stepHeight;
    bool climbs;
};

class ControllerStep : public testing::TestWithParam<StepCase> {};

TEST_P(ControllerStep, ClimbsLowStepsAndStopsAtTheWall) {
    const StepCase& c = GetParam();
    World w;
    Floor(w);
    // A platform from x = 2 up to a wall at x = 6.
    Block(w, "Platform", {6, c.stepHeight / 2, 0}, {8, c.stepHeight, 6});
    // Centred at 6.5 and 1 m thick, so its near face is at x = 6. The platform runs on beneath it,
    // from x = 2 to x = 10, and leaves no gap in front of the wall.
    Block(w, "Wall", {6.5f, 2, 0}, {1, 4, 6});
    auto& walker = SpawnWalker(w, {0, 0.2f, 0});
    // Has to be long enough for the whole walk: from x = 0 to 5.6 at 2 m/s is 2.8 s of simulated
    // time.
    w.RunFrames(300);

    auto& cc = *walker.Get<CharacterController>();
    EXPECT_TRUE(cc.IsGrounded());
    if (c.climbs) {
        EXPECT_NEAR(walker.Position().y, c.stepHeight, 0.03f);
        // The walker's centre stops one radius short of the wall: 6 - 0.4 = 5.6. When the step is
        // too high, the platform's own side is the wall, and the stop is at 2 - 0.4 = 1.6.
        EXPECT_NEAR(walker.Position().x, 6 - 0.4f, 0.05f);
    } else {
        EXPECT_NEAR(walker.Position().y, 0, 0.03f);
        EXPECT_NEAR(walker.Position().x, 2 - 0.4f, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, ControllerStep,
                         testing::Values(StepCase{"LowerThanOffset", 0.2f, true},
                                         StepCase{"HigherThanOffset", 0.5f, false}),
                         CaseName());

struct SlopeCase {
    const char* name;
    float degrees;
    bool climbs;
};

class ControllerSlope : public testing::TestWithParam<SlopeCase> {};

TEST_P(ControllerSlope, WalksUpSlopesWithinItsLimit) {
    const SlopeCase& c = GetParam();
    World w;
    Floor(w);
    // A ramp rising along +x from x = 2, its lower edge buried in the floor.
    float rad = c.degrees * Deg2Rad;
    Vec3 along{std::cos(rad), std::sin(rad), 0};
    Vec3 up{-std::sin(rad), std::cos(rad), 0};
    // The centre is found from the ramp's foot: half its length of 10 up the slope, then half its
    // thickness of 0.5 back along the normal. This makes the top face pass through (2, 0, 0) at
    // any angle. At 20 degrees the centre comes to about (6.78, 1.48, 0).
    Block(w, "Ramp", Vec3{2, 0, 0} + along * 5 - up * 0.25f, {10, 0.5f, 6}, Quat::AngleAxis(c.degrees, {0, 0, 1}));
    auto& walker = SpawnWalker(w, {0, 0.2f, 0});
    w.RunFrames(200);

    // Rising above 1 m on the gentle ramp takes a walk to about x = 4.75. The bound for the steep
    // one is just over the step offset of 0.3, so being lifted a little at the foot does not count
    // as climbing.
    if (c.climbs) EXPECT_GT(walker.Position().y, 1.0f);
    else EXPECT_LT(walker.Position().y, 0.35f);
}

// SpawnWalker sets no slope limit, so these two angles rely on the controller's default lying
// between them.
INSTANTIATE_TEST_SUITE_P(Slopes, ControllerSlope,
                         testing::Values(SlopeCase{"Gentle", 20, true}, SlopeCase{"Steep", 60, false}),
                         CaseName());

TEST(CharacterController, FallsUnderGravityAndLands) {
    World w;
    Floor(w);
    auto& walker = SpawnWalker(w, {0, 5, 0});
    walker.Get<Walker>()->speed = {};
    auto& cc = *walker.Get<CharacterController>();
    // Short enough that the 5 m drop is still under way, so the flag is seen false before it is
    // seen true.
    w.RunFrames(10);
    EXPECT_FALSE(cc.IsGrounded());
    EXPECT_LT(walker.Position().y, 5);
    w.RunFrames(120);
    EXPECT_TRUE(cc.IsGrounded());
    EXPECT_NEAR(walker.Position().y, 0, 0.03f);
    // Reads the flag by name through the type's field table, as text, and expects it to agree with
    // IsGrounded().
    EXPECT_EQ(cc.Type().FindField("isGrounded")->read(cc), "true");
}

TEST(CharacterController, ShovesADynamicBodyAndTriggersSeeIt) {
    World w;
    Floor(w);
    auto& crate = Crate(w, "Crate", {3, 0.5f, 0});
    auto& zone = w.Spawn("Zone");
    // The zone covers x = 1 to 2. The walker starts with its front at 0.4, outside it, so the
    // enter is counted during the walk.
    zone.SetPosition({1.5f, 1, 0});
    zone.Add<BoxCollider>([](BoxCollider& b) {
        b.size = {1, 2, 4};
        b.isTrigger = true;
    });
    auto& zoneLog = zone.Add<ContactLog>();
    auto& walker = SpawnWalker(w, {0, 0, 0});
    w.RunFrames(120);

    EXPECT_EQ(zoneLog.Count("enter Walker"), 1);
    // Leaving the zone takes the walker's centre to x = 2.4, beyond where it first meets the
    // crate, so the exit also depends on the crate giving way.
    EXPECT_EQ(zoneLog.Count("exit Walker"), 1);
    EXPECT_GT(crate.Position().x, 3.5f);
    EXPECT_GT(walker.Position().x, 3.0f);
}

}  // namespace
}  // namespace prowl::test
