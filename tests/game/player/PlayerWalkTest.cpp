// PlayerWalk: walking and turning with the joystick and the keys, left alone while Move runs,
// and the ground and edges of the terrain.
#include <gtest/gtest.h>

#include "content/controls/ControlLayout.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/WaterSurface.h"
#include "game/player/PlayerFixture.h"
#include "game/player/PlayerWalk.h"

namespace prowl {
namespace {

struct WalkCase {
    const char* name;
    float vertical, horizontal;
    bool run, creep;
    float forward, yaw;  // after one second
};
class PlayerWalking : public testing::TestWithParam<WalkCase> {};
TEST_P(PlayerWalking, WalksAndTurnsButLeavesRunningToMove) {
    const WalkCase& c = GetParam();
    World w;
    GameObject& animal = w.Spawn("Predator");
    animal.Add<PlayerWalk>();
    ControlKit& kit = w.Service<Input>().Kit();
    kit.SetAxis("Vertical", c.vertical);
    kit.SetAxis("Horizontal", c.horizontal);
    if (c.run) kit.Hold("runButton");
    if (c.creep) kit.Hold("creepButton");
    w.RunFrames(60);
    EXPECT_NEAR(animal.Rotation().Yaw(), c.yaw, 1e-2);
    if (c.horizontal == 0) {
        EXPECT_NEAR(animal.Position().z, c.forward, 1e-4);
        EXPECT_NEAR(animal.Position().x, 0, 1e-6);
    }
}
INSTANTIATE_TEST_SUITE_P(Sticks, PlayerWalking, testing::Values(
    WalkCase{"Forward", 1, 0, false, false, 3, 0},
    WalkCase{"HalfBack", -0.5f, 0, false, false, -1.5f, 0},
    WalkCase{"Creeping", 1, 0, false, true, 1.5f, 0},
    WalkCase{"RunningIsMovesJob", 1, 0, true, false, 0, 0},
    WalkCase{"RunHeldBackwardsWalks", -1, 0, true, false, -3, 0},
    WalkCase{"TurnRight", 0, 1, false, false, 0, 120},
    WalkCase{"TurnLeftWhileRunning", 1, -0.5f, true, false, 0, -60}),
    test::CaseName());

// The game's turning keys ease in, so a tap nudges the heading; the stick turns at its rate at once.
TEST(PlayerWalk, ATapOfATurningKeyNudgesTheHeadingWhereTheStickTurnsAtOnce) {
    World w;
    Input& input = w.Service<Input>();
    ApplyControlLayout(input);
    GameObject& animal = w.Spawn("Predator");
    animal.Add<PlayerWalk>();
    input.PressKey(Key::D);
    w.RunFrames(18);   // 0.3 s
    input.ReleaseKey(Key::D);
    w.RunFrames(5);
    const float tapped = animal.Rotation().Yaw();
    EXPECT_GT(tapped, 5);
    EXPECT_LT(tapped, 15) << "a third of the 36° the full rate turns in that time";

    // Held on, the key reaches the full 120° a second.
    input.PressKey(Key::D);
    w.RunFrames(60);
    const float before = animal.Rotation().Yaw();
    w.RunFrames(15);
    EXPECT_NEAR(animal.Rotation().Yaw() - before, 30, 0.1);
    input.ReleaseKey(Key::D);

    animal.SetRotation(Quat{});
    input.Kit().SetAxis("Horizontal", 1);
    w.RunFrames(18);
    EXPECT_NEAR(animal.Rotation().Yaw(), 36, 0.1);
}

/// A 20 × 20 m terrain at the origin rising 0.1 m per metre along x.
TerrainCollider& Slope(World& w) {
    return w.Spawn("Terrain").Add<TerrainCollider>([](TerrainCollider& t) {
        t.SetHeights(3, 3, 10, {0, 1, 2, 0, 1, 2, 0, 1, 2});
    });
}

TEST(PlayerWalk, StandsOnTheTerrainJustAboveItsSurface) {
    World w;
    Slope(w);
    GameObject& animal = w.Spawn("Predator");
    animal.SetPosition({5, 40, 5});
    animal.Add<PlayerWalk>();
    w.RunFrames(1);
    EXPECT_NEAR(animal.Position().y, 0.5f + 0.05f, 1e-5);
    animal.SetPosition({15, -3, 5});
    w.RunFrames(1);
    EXPECT_NEAR(animal.Position().y, 1.5f + 0.05f, 1e-5);
}

TEST(PlayerWalk, WadesInTheShallowsAndSwimsWhereTheWaterIsDeeper) {
    World w;
    Slope(w);
    // Water at 1.2 m over the slope: 1.2 m deep at x = 0, its shore at x = 12.
    GameObject& lake = w.Spawn("wc1");
    lake.SetPosition({10, 1.2f, 10});
    lake.Add<WaterSurface>([](WaterSurface& s) { s.size = {20, 20}; });
    GameObject& animal = w.Spawn("Predator");
    PlayerWalk& walk = animal.Add<PlayerWalk>();
    struct Spot { float x, y; };
    const Spot spots[] = {{2, 1.2f - walk.wadeDepth},   // 1 m deep: swims, held under the surface
                          {9, 0.9f + 0.05f},            // 0.3 m deep: wades on the bed
                          {15, 1.5f + 0.05f}};          // the dry shore
    for (const Spot& s : spots) {
        animal.SetPosition({s.x, 5, 5});
        w.RunFrames(1);
        EXPECT_NEAR(animal.Position().y, s.y, 1e-4) << "at x = " << s.x;
    }
}

TEST(PlayerWalk, StaysInsideTheTerrainsArea) {
    World w;
    Slope(w);
    GameObject& animal = w.Spawn("Predator");
    animal.SetPosition({-8, 0, 25});
    animal.Add<PlayerWalk>();
    w.RunFrames(1);
    EXPECT_NEAR(animal.Position().x, 0, 1e-5);
    EXPECT_NEAR(animal.Position().z, 20, 1e-5);
}

}  // namespace
}  // namespace prowl
