// The spawner: one per kind per frame up to 2 bears and 3 of the others, placed around the player.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/WaterSurface.h"
#include "game/wildlife/Water.h"
#include "game/wildlife/RandomSpawn.h"
#include "game/wildlife/WildlifeFixture.h"

namespace prowl::test {
namespace {

// Runs the spawner frame by frame and counts the tagged objects it makes. SpawnWorld gives it
// templates that only set a tag, so most tests need no animal behaviour; GroundedSpawnWorld adds
// terrain and water to test the choice of place. Without terrain an animal appears at the player's
// height, with terrain on the ground. The order of this array is also the order of the numbers in
// Counts, with the bear first.
constexpr const char* Kinds[] = {"bear", "pig", "wolf", "goat", "bull", "dear"};

/// Templates named after the tags that make bare tagged objects, and the spawner.
struct SpawnWorld : WildWorld {
    // This body runs after the spawner member below is built, so the spawner holds template names
    // before they are registered. That works because they are registered before the first frame.
    SpawnWorld() {
        for (const char* tag : Kinds)
            Templates::Register({std::string("test_") + tag, [tag](GameObject& o) { o.SetTag(tag); }});
    }
    RandomSpawn& spawner = w.Spawn("Spawner").Add<RandomSpawn>([](RandomSpawn& r) {
        r.bear = "test_bear";
        r.pig = "test_pig";
        r.wolf = "test_wolf";
        r.goat = "test_goat";
        r.bull = "test_bull";
        r.dear = "test_dear";
    });
    std::vector<size_t> Counts() const {
        std::vector<size_t> n;
        for (const char* tag : Kinds) n.push_back(w.CountWithTag(tag));
        return n;
    }
};

using Counts = std::vector<size_t>;

TEST(RandomSpawn, StocksAnEmptySceneOneOfEachKindPerFrame) {
    SpawnWorld t;
    t.Frames(1);
    EXPECT_EQ(t.Counts(), (Counts{1, 1, 1, 1, 1, 1}));
    t.Frames(1);
    EXPECT_EQ(t.Counts(), (Counts{2, 2, 2, 2, 2, 2}));
    // The bears are at their limit of 2 after the second frame, so only the other kinds grow here.
    t.Frames(1);
    EXPECT_EQ(t.Counts(), (Counts{2, 3, 3, 3, 3, 3}));
    t.Frames(10);
    EXPECT_EQ(t.Counts(), (Counts{2, 3, 3, 3, 3, 3}));
}

TEST(RandomSpawn, PlacesAroundThePlayerAtItsHeightWithinTheKindsRanges) {
    // Offsets from the player in metres, with the lower bound included and the upper one excluded.
    struct Range { const char* tag; int xMin, xMax, zMin, zMax; };
    const Range ranges[] = {{"bear", -150, 250, -150, 350}, {"pig", -100, 130, -210, 120},
                            {"wolf", -100, 160, -180, 190}, {"goat", -130, 120, -14, 140},
                            {"bull", -122, 110, -54, 140},  {"dear", -192, 160, -134, 140}};
    SpawnWorld t;
    // Away from the origin and at a height of its own, so that placing around the origin or at
    // height 0 would fail.
    t.predator.SetPosition({1000, 7, -500});
    GameObject& spawner = t.spawner.Object();
    // New animals take the spawner's rotation, so the turn must show up in their yaw.
    spawner.SetRotation(Quat::AngleAxis(90, Vec3::Up()));
    // Many rounds: each round's animals are taken away again, so the spawner refills.
    for (int round = 0; round < 150; ++round) {
        t.Frames(1);
        for (const Range& r : ranges) {
            for (GameObject* o : t.w.FindAllWithTag(r.tag)) {
                Vec3 offset = o->Position() - t.predator.Position();
                EXPECT_EQ(offset.y, 0);
                // Offsets are whole numbers. The player's coordinates are whole too, so the
                // subtraction is exact and needs no tolerance.
                EXPECT_EQ(offset.x, std::floor(offset.x));
                EXPECT_GE(offset.x, r.xMin);
                EXPECT_LT(offset.x, r.xMax);
                EXPECT_GE(offset.z, r.zMin);
                EXPECT_LT(offset.z, r.zMax);
                EXPECT_NEAR(o->Rotation().Yaw(), 90, 1e-3f);
                Destroy(*o);
            }
        }
    }
}

/// Flat ground at 2 m, 800 m square from the origin, with the player in its middle.
struct GroundedSpawnWorld : SpawnWorld {
    GroundedSpawnWorld() {
        w.Spawn("Terrain").Add<TerrainCollider>([](TerrainCollider& t) {
            // 201 samples 4 m apart span 200 × 4 = 800 m.
            t.SetHeights(201, 201, 4, std::vector<float>(201 * 201, 2.0f));
        });
        // From the middle, the widest ranges reach x from 208 to 650 and z from 190 to 750, so
        // every draw lands on the terrain. The height of 7 differs from the ground's 2, which
        // tells the two placements apart.
        predator.SetPosition({400, 7, 400});
    }
    /// A water sheet 1 m over the ground on [x0, x1] × [z0, z1].
    void Water(float x0, float x1, float z0, float z1) {
        GameObject& sheet = w.Spawn("wc1");
        // The position is the centre of the sheet, while its size is the full extent.
        sheet.SetPosition({(x0 + x1) / 2, 3, (z0 + z1) / 2});
        sheet.Add<WaterSurface>([&](WaterSurface& s) { s.size = {x1 - x0, z1 - z0}; });
    }
};

TEST(RandomSpawn, OnTheGroundItDrawsAgainOffWaterAndRocks) {
    GroundedSpawnWorld t;
    t.Water(0, 400, 0, 800);   // everything west of the player
    GameObject& rock = t.w.Spawn("Rock");
    rock.SetPosition({450, 3, 450});
    rock.Add<BoxCollider>([](BoxCollider& b) { b.size = {60, 6, 60}; });
    int placed = 0;
    for (int round = 0; round < 100; ++round) {
        t.Frames(1);
        for (const char* tag : Kinds)
            for (GameObject* o : t.w.FindAllWithTag(tag)) {
                Vec3 p = o->Position();
                EXPECT_EQ(p.y, 2);   // on the ground, not at the player's height
                EXPECT_EQ(Water::DepthAt(p), 0) << tag << " in the water at " << p.x << " " << p.z;
                // The rock covers 420 to 480 on both axes, a half-width of 30; the extra 0.5 also
                // rules out places right against its side.
                EXPECT_FALSE(std::fabs(p.x - 450) < 30.5f && std::fabs(p.z - 450) < 30.5f) << tag << " in the rock";
                ++placed;
                Destroy(*o);
            }
    }
    // Every frame still brings its animals: the floors hold.
    EXPECT_EQ(placed, 100 * 6);
}

TEST(RandomSpawn, WithNoDryPlaceInReachItSaysSoOnceAndTriesAgain) {
    GroundedSpawnWorld t;
    t.Water(0, 800, 0, 800);
    t.Frames(5);
    EXPECT_EQ(t.Counts(), (Counts{0, 0, 0, 0, 0, 0}));
    // Five frames without a place still leave a single line for the bear.
    EXPECT_EQ(std::count(t.log->Lines().begin(), t.log->Lines().end(), "RandomSpawn no dry free place for bear around the player"), 1);
}

TEST(RandomSpawn, APigCarcassBlocksANewPigUntilItIsGone) {
    SpawnWorld t;
    // Replaced before the first frame, so every pig here carries the real Pig behaviour and can
    // die.
    t.spawner.pig = "pig_with_behaviour";
    Templates::Register({"pig_with_behaviour", [](GameObject& o) {
                             o.SetTag("pig");
                             o.Add<Pig>();
                         }});
    t.Frames(3);
    ASSERT_EQ(t.w.CountWithTag("pig"), 3u);
    Pig* first = t.w.FindWithTag("pig")->Get<Pig>();
    first->Hurted(500);
    // The carcass keeps its tag and so its place among the three, however long the spawner runs.
    t.Frames(10);
    EXPECT_TRUE(first->isDie);
    EXPECT_EQ(t.w.CountWithTag("pig"), 3u);
    Destroy(first->Object());
    // The spawner still counts the carcass during this frame, so the new pig comes one frame
    // later.
    t.Frames(1);   // gone at the end of this frame
    EXPECT_EQ(t.w.CountWithTag("pig"), 2u);
    t.Frames(1);
    EXPECT_EQ(t.w.CountWithTag("pig"), 3u);
}

TEST(RandomSpawn, WithoutAPlayerItWaitsAndSaysSoOnce) {
    SpawnWorld t;
    // The spawner finds the player by tag, so removing the tag is the same to it as having no
    // player.
    t.predator.SetTag("Untagged");
    t.Frames(5);
    EXPECT_EQ(t.Counts(), (Counts{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(std::count(t.log->Lines().begin(), t.log->Lines().end(), "RandomSpawn no object tagged Player"), 1);
}

TEST(RandomSpawn, AMissingTemplateIsReportedOnceAndTheOthersStillCome) {
    SpawnWorld t;
    t.spawner.wolf = "no_such_wolf";
    t.Frames(4);
    // Four frames are enough for the other kinds to reach their limits; the 0 is the wolf's place
    // in the list.
    EXPECT_EQ(t.Counts(), (Counts{2, 3, 0, 3, 3, 3}));
    EXPECT_EQ(std::count(t.log->Lines().begin(), t.log->Lines().end(), "RandomSpawn no template no_such_wolf"), 1);
}

}  // namespace
}  // namespace prowl::test
