// An animal's way to the player on real ground: up slopes, round a rock, along a shore instead
// of through the water, and standing when every way is shut; and the depth of water it sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/WaterSurface.h"
#include "game/wildlife/Water.h"
#include "game/wildlife/WildlifeFixture.h"

namespace prowl::test {
namespace {

constexpr int Samples = 61;
constexpr float Cell = 2;   // a 120 m square from the origin

/// Ground from `height(x, z)`, a heightfield with its first sample at the origin.
template <typename F>
void Ground(World& w, F height) {
    w.Spawn("Terrain").Add<TerrainCollider>([&](TerrainCollider& t) {
        std::vector<float> h(Samples * Samples);
        for (int iz = 0; iz < Samples; ++iz)
            for (int ix = 0; ix < Samples; ++ix) h[iz * Samples + ix] = height(ix * Cell, iz * Cell);
        t.SetHeights(Samples, Samples, Cell, std::move(h));
    });
}

/// A wolf as the game builds it: a box body under friction and drag, walking at 3 m/s so the
/// tests are short; 30 m from the player it stops.
Wolf& BodiedWolf(WildWorld& t, Vec3 at) {
    Wolf& wolf = t.Animal<Wolf>(at);
    wolf.fspeed = 3;
    wolf.Object().Add<BoxCollider>([](BoxCollider& b) {
        b.size = {0.6f, 0.9f, 1.2f};
        b.center = {0, 0.45f, 0};
    });
    wolf.Object().Add<Rigidbody>([](Rigidbody& r) {
        r.mass = 100;
        r.freezeRotation = true;
        r.friction = 2;
        r.drag = 1;
    });
    return wolf;
}

float FlatDistance(Vec3 a, Vec3 b) { return Vec2{a.x - b.x, a.z - b.z}.Length(); }

TEST(Steering, AWolfClimbsASlopeToThePlayer) {
    WildWorld t;
    // Rising 0.5 m per metre (27°) toward the player: it slid back down such slopes before.
    Ground(t.w, [](float, float z) { return std::max(0.0f, (z - 20) * 0.5f); });
    t.predator.SetPosition({60, 30, 100});
    Wolf& wolf = BodiedWolf(t, {60, 0.05f, 10});
    t.Seconds(25);
    EXPECT_NEAR(Distance(wolf.Object().Position(), t.predator.Position()), 30, 1.5f);
    EXPECT_FALSE(wolf.anm->GetBool("walk"));
}

TEST(Steering, AWolfGoesRoundARockInItsWay) {
    WildWorld t;
    Ground(t.w, [](float, float) { return 0.0f; });
    t.predator.SetPosition({60, 0, 100});
    GameObject& rock = t.w.Spawn("Rock");
    rock.SetPosition({60, 1.5f, 25});
    rock.Add<BoxCollider>([](BoxCollider& b) { b.size = {4, 3, 4}; });
    Wolf& wolf = BodiedWolf(t, {60, 0, 10});
    float closestToRock = 1e9f;
    for (int i = 0; i < 60 * 30; ++i) {
        t.Frames(1);
        closestToRock = std::min(closestToRock, FlatDistance(wolf.Object().Position(), rock.Position()));
    }
    EXPECT_NEAR(Distance(wolf.Object().Position(), t.predator.Position()), 30, 1.5f);
    EXPECT_GT(closestToRock, 2.0f);   // never pressed against its side
}

TEST(Steering, AWolfGoesRoundDeepWaterInItsWay) {
    WildWorld t;
    // A round pond 12 m across the straight line, 2 m deep in the middle, its surface at 0.
    const Vec2 centre{60, 45};
    Ground(t.w, [&](float x, float z) {
        float d = (Vec2{x, z} - centre).Length();
        return d < 12 ? -2 * (1 - (d / 12) * (d / 12)) : 0.0f;
    });
    GameObject& pond = t.w.Spawn("wc1");
    pond.SetPosition({centre.x, 0, centre.y});
    pond.Add<WaterSurface>([](WaterSurface& s) { s.size = {30, 30}; });
    t.predator.SetPosition({60, 0, 100});
    Wolf& wolf = BodiedWolf(t, {60, 0, 20});
    float deepest = 0;
    for (int i = 0; i < 60 * 40; ++i) {
        t.Frames(1);
        deepest = std::max(deepest, Water::DepthAt(wolf.Object().Position()));
    }
    EXPECT_NEAR(Distance(wolf.Object().Position(), t.predator.Position()), 30, 1.5f);
    EXPECT_LE(deepest, wolf.wadeDepth);
}

TEST(Steering, AWolfPushedIntoDeepWaterIsHeldAtItsEdge) {
    WildWorld t;
    Ground(t.w, [](float x, float) { return x < 50 ? -2.0f : 0.0f; });   // 2 m deep west of x = 50
    GameObject& lake = t.w.Spawn("wc1");
    lake.SetPosition({30, 0, 60});
    lake.Add<WaterSurface>([](WaterSurface& s) { s.size = {40, 100}; });
    t.predator.SetPosition({60, 0, 70});   // near enough that the wolf stands
    Wolf& wolf = t.Animal<Wolf>({51, 0, 60});
    t.Frames(2);
    wolf.Object().SetPosition({49, -2, 60});   // shoved off the edge
    t.Frames(1);
    EXPECT_NEAR(wolf.Object().Position().x, 51, 1e-4f);
    EXPECT_EQ(Water::DepthAt(wolf.Object().Position()), 0);
}

TEST(Steering, AWolfShutInStandsStill) {
    WildWorld t;
    Ground(t.w, [](float, float) { return 0.0f; });
    t.predator.SetPosition({60, 0, 100});
    Wolf& wolf = BodiedWolf(t, {60, 0, 20});
    // Four walls a stride away on every side.
    const Vec3 walls[] = {{0, 0, 1.6f}, {0, 0, -1.6f}, {1.3f, 0, 0}, {-1.3f, 0, 0}};
    for (Vec3 offset : walls) {
        GameObject& wall = t.w.Spawn("Wall");
        wall.SetPosition(Vec3{60, 1, 20} + offset);
        wall.Add<BoxCollider>([&](BoxCollider& b) { b.size = offset.x != 0 ? Vec3{0.4f, 2, 3.6f} : Vec3{3, 2, 0.4f}; });
    }
    t.Seconds(2);
    EXPECT_FALSE(wolf.anm->GetBool("walk"));
    EXPECT_LT(FlatDistance(wolf.Object().Position(), {60, 0, 20}), 0.3f);
}

TEST(Water, IsAsDeepAsTheGroundIsBelowTheSheetOverIt) {
    World w;
    Ground(w, [](float x, float) { return x * 0.1f - 2; });   // −2 m at x = 0, the shore at x = 20
    GameObject& lake = w.Spawn("wc1");
    lake.SetPosition({20, 0, 20});
    lake.Add<WaterSurface>([](WaterSurface& s) { s.size = {40, 40}; });
    struct Spot {
        float x, z, depth;
    };
    for (Spot s : {Spot{5, 20, 1.5f}, Spot{15, 20, 0.5f}, Spot{25, 20, 0}, Spot{5, 45, 0}}) {
        EXPECT_NEAR(Water::DepthAt({s.x, 0, s.z}), s.depth, 1e-4f) << s.x << " " << s.z;
        float surface = 0;
        EXPECT_EQ(Water::SurfaceAt({s.x, 0, s.z}, surface), s.depth > 0);
    }
}

TEST(Water, TheWayRoundBendsPastALakeAcrossTheLineAndKeepsItsSide) {
    World w;
    Ground(w, [](float, float) { return -1.0f; });
    GameObject& lake = w.Spawn("wc1");
    lake.SetPosition({60, 0, 60});
    lake.Add<WaterSurface>([](WaterSurface& s) { s.size = {40, 40}; });   // a disc of 18 m, 20 with the margin
    int side = 0;
    // Far off, straight at it: aimed past its edge, 20 m off the middle.
    Vec3 from{60, 0, 0}, to{60, 0, 120};
    Vec3 way = Water::WayRound(from, to, side);
    EXPECT_NE(side, 0);
    float miss = std::fabs(Cross(way, Vec3{0, 0, 60}).y);   // distance of the middle from the line
    EXPECT_NEAR(miss, 20, 0.01f);
    // The goal drifts to the other side of the middle: the way round stays the same.
    Vec3 first = way;
    way = Water::WayRound(from, Vec3{60.0f + 4 * side, 0, 120}, side);
    EXPECT_GT(Dot(way, first), 0.99f);
    // At the shore it follows the rim; with nothing in the way it goes straight and forgets.
    way = Water::WayRound({60, 0, 41}, to, side);
    EXPECT_LT(std::fabs(way.z), 0.6f);
    way = Water::WayRound({0, 0, 0}, {0, 0, 100}, side);
    EXPECT_NEAR(way.z, 1, 1e-5f);
    EXPECT_EQ(side, 0);
}

TEST(Water, NeedsGroundUnderTheSheet) {
    World w;
    w.Spawn("wc1").Add<WaterSurface>();
    EXPECT_EQ(Water::DepthAt({0, -5, 0}), 0);
}

}  // namespace
}  // namespace prowl::test
