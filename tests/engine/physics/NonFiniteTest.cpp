// Numbers with no place in the world (NaN, infinities, sizes beyond reason) reaching the
// physics through placements, speeds and queries: nothing breaks, and things come back.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestKit.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace prowl::test {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

struct TerrainPoint {
    const char* name;
    float x, z;
    float height;  // NaN: none
};
class TerrainHeight : public testing::TestWithParam<TerrainPoint> {};

// A 3 × 2 grid of 1 m cells rising 1 m per column and 10 m per row.
TEST_P(TerrainHeight, ReadsTheNearestEdgeFarOffAndNothingAtNaN) {
    World w;
    auto& t = w.Spawn("Ground").Add<TerrainCollider>();
    t.SetHeights(3, 2, 1, {0, 1, 2, 10, 11, 12});
    const TerrainPoint& p = GetParam();
    float h = t.HeightAt(p.x, p.z);
    // NaN equals nothing, itself included, so the expected "no height" has to be checked with
    // isnan before any comparison.
    if (std::isnan(p.height)) EXPECT_TRUE(std::isnan(h)) << h;
    else EXPECT_FLOAT_EQ(h, p.height);
}
// The height is x + 10 * z inside the grid: 0.5 + 2.5 = 3. Outside it each coordinate is held to
// the nearest edge, so x = 1e30 reads 2, both at infinity read 2 + 10 = 12, and minus infinity
// with z = 0.5 reads 0 + 5 = 5. NaN has no nearest edge.
INSTANTIATE_TEST_SUITE_P(Points, TerrainHeight,
                         testing::Values(TerrainPoint{"Inside", 0.5f, 0.25f, 3}, TerrainPoint{"FarOff", 1e30f, 0, 2},
                                         TerrainPoint{"InfinitelyFar", Inf, Inf, 12},
                                         TerrainPoint{"InfinitelyFarBack", -Inf, 0.5f, 5},
                                         TerrainPoint{"NaNAcross", NaN, 0, NaN}, TerrainPoint{"NaNAlong", 0, NaN, NaN}),
                         CaseName());

TEST(TerrainHeight, NonFiniteSamplesLeaveTheTerrainEmpty) {
    World w;
    auto& t = w.Spawn("Ground").Add<TerrainCollider>();
    // A single bad sample among four empties the whole terrain rather than leaving a hole in it.
    // An infinite cell size does the same even with good samples.
    t.SetHeights(2, 2, 1, {0, NaN, 0, 0});
    EXPECT_EQ(t.Columns(), 0);
    t.SetHeights(2, 2, Inf, {0, 0, 0, 0});
    EXPECT_EQ(t.Columns(), 0);
}

struct BadPlace {
    const char* name;
    Vec3 at;
};
class PlacedAtNoFinitePlace : public testing::TestWithParam<BadPlace> {};

// A falling crate and a trigger zone are sent to no finite place, and later back into the
// scene: meanwhile the rest goes on, and afterwards both work as before.
TEST_P(PlacedAtNoFinitePlace, LeavesTheSimulationUntilPlacedAgain) {
    World w;
    // Shared because the sink is registered with Debug while the test goes on to search what it
    // caught. It is removed at the end so that it does not collect the messages of later tests.
    auto capture = std::make_shared<CaptureSink>();
    Debug::AddSink(capture);
    Floor(w);
    auto& crate = Crate(w, "Crate", {0, 3, 0});
    auto& resting = Crate(w, "Resting", {5, 0.5f, 0});
    auto& zone = w.Spawn("Zone");
    zone.SetPosition({20, 0.5f, 0});
    zone.Add<BoxCollider>([](BoxCollider& b) {
        b.isTrigger = true;
        b.size = {3, 3, 3};
    });
    auto& zoneLog = zone.Add<ContactLog>();
    // Both volumes take part in the simulation before they are sent away, so the test covers
    // leaving it and not just failing to enter.
    Step(w, 2);

    crate.SetPosition(GetParam().at);
    zone.SetPosition(GetParam().at);
    Step(w, 5);
    EXPECT_TRUE(capture->Contains("physics: Crate has no finite placement; its volumes are left out of the simulation until it has one"));
    RaycastHit hit;
    // Triggers are included, so a hit on the floor shows that neither the crate nor the zone is
    // left on this line.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20, &hit, QueryTriggers::Collide));
    EXPECT_EQ(hit.object->Name(), "Floor");  // the crate is out of reach
    EXPECT_NEAR(resting.Position().y, 0.5f, 0.01f);

    crate.SetPosition({0, 3, 0});
    // The zone returns around the resting crate, covering x = 3.5 to 6.5, while the falling crate
    // at x = 0 stays outside. The single enter shows that the zone reports contacts again.
    zone.SetPosition({5, 0.5f, 0});
    Step(w, 60);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);  // fell again and lies on the floor
    EXPECT_EQ(zoneLog.Count("enter Resting"), 1);
    Debug::RemoveSink(capture);
}
INSTANTIATE_TEST_SUITE_P(Places, PlacedAtNoFinitePlace,
                         testing::Values(BadPlace{"Infinity", {Inf, 3, 0}}, BadPlace{"MinusInfinity", {0, -Inf, 0}},
                                         BadPlace{"NaN", {NaN, 3, NaN}}),
                         CaseName());

TEST(NonFinite, APartAtNoFinitePlaceHoldsItsBodyOutUntilPlacedAgain) {
    World w;
    Floor(w);
    auto& crate = Crate(w, "Crate", {0, 3, 0});
    // A child with a collider and no Rigidbody of its own, so its box belongs to the crate's body.
    // One part without a finite place is enough to hold the whole body out.
    auto& lid = w.Spawn("Lid", &crate);
    lid.Add<BoxCollider>([](BoxCollider& b) { b.size = {1, 0.1f, 1}; });
    Step(w, 2);
    lid.SetLocalPosition({0, NaN, 0});
    Step(w, 10);
    float held = crate.Position().y;
    Step(w, 10);
    // Compared exactly: a body that is held out does not move at all, whereas gravity would have
    // changed its height over ten steps.
    EXPECT_EQ(crate.Position().y, held);
    // Half the crate's height plus half the lid's, 0.5 + 0.05, so the lid lies on top and the
    // crate can still come to rest at 0.5.
    lid.SetLocalPosition({0, 0.55f, 0});
    Step(w, 80);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);
}

TEST(NonFinite, ABodyPushedBeyondAnyFiniteSpeedStopsWhereItWas) {
    World w;
    Floor(w);
    auto& crate = Crate(w, "Crate", {0, 0.5f, 0});
    Step(w, 5);
    auto& rb = *crate.Get<Rigidbody>();
    rb.SetVelocity({Inf, 0, 0});
    Step(w, 1);
    EXPECT_NEAR(crate.Position().x, 0, 1e-3f);
    // The speed is cleared as well as the position kept; otherwise the next step would meet the
    // same infinity again.
    EXPECT_EQ(rb.Velocity(), Vec3{});
    // Each push is finite, just under the largest float of about 3.4e38, but the two together
    // overflow to infinity. Bad speeds can therefore arise from good input, and checking each
    // argument would not catch them.
    rb.AddForce({0, 0, 3e38f}, ForceMode::VelocityChange);
    rb.AddForce({0, 0, 3e38f}, ForceMode::VelocityChange);
    Step(w, 1);
    EXPECT_NEAR(crate.Position().z, 0, 1e-3f);
    // It still rests on the floor and can be moved.
    rb.SetVelocity({1, 0, 0});
    Step(w, 10);
    EXPECT_GT(crate.Position().x, 0.05f);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f);
}

TEST(NonFinite, AHugeMovingVolumeStaysInTheSimulation) {
    // Bullet drops a moving volume whose bounds measure a million metres across.
    World w;
    Floor(w);
    auto& slab = Crate(w, "Slab", {0, 3, 0});
    slab.Get<BoxCollider>()->size = {1e12f, 1, 1e12f};
    Step(w, 60);
    // Falling from 3 m to below 1.5 m shows that the slab is still being simulated; one dropped
    // from the simulation would have stayed where it was.
    EXPECT_LT(slab.Position().y, 1.5f);
}

struct BadRay {
    const char* name;
    Vec3 origin, direction;
    float reach;
};
class RayWith : public testing::TestWithParam<BadRay> {};

TEST_P(RayWith, NonFiniteNumbersHitsNothing) {
    World w;
    Floor(w);
    Step(w, 1);
    const BadRay& r = GetParam();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(r.origin, r.direction, r.reach, &hit));
    // The same floor is hit by a good ray, so the miss above comes from the bad number and not
    // from an empty scene.
    EXPECT_TRUE(Physics::Raycast({0, 1, 0}, {0, -1, 0}, Inf, &hit));  // an infinite reach is fine
}
// Each case spoils one part of a ray that points down at the floor from 1 m up with a reach of 5,
// which would otherwise hit.
INSTANTIATE_TEST_SUITE_P(Rays, RayWith,
                         testing::Values(BadRay{"NaNOrigin", {NaN, 1, 0}, {0, -1, 0}, 5},
                                         BadRay{"InfiniteOrigin", {0, Inf, 0}, {0, -1, 0}, 5},
                                         BadRay{"NaNDirection", {0, 1, 0}, {0, NaN, 0}, 5},
                                         BadRay{"InfiniteDirection", {0, 1, 0}, {0, -Inf, 0}, 5},
                                         BadRay{"NaNReach", {0, 1, 0}, {0, -1, 0}, NaN}),
                         CaseName());

TEST(NonFinite, SpheresAndSweepsWithNonFiniteNumbersFindNothing) {
    World w;
    Floor(w);
    Crate(w, "Crate", {0, 0.5f, 0});
    auto& walker = w.Spawn("Walker");
    walker.SetPosition({10, 1.5f, 0});
    auto& controller = walker.Add<CharacterController>();
    Step(w, 2);
    EXPECT_TRUE(Physics::OverlapSphere({NaN, 0, 0}, 1).empty());
    EXPECT_TRUE(Physics::OverlapSphere({0, Inf, 0}, 1).empty());
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, Inf).empty());
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, NaN).empty());
    // The counterpart with good numbers: this sphere spans y = 0.3 to 0.7, inside the crate and
    // clear of the floor, so it finds exactly one volume.
    EXPECT_EQ(Physics::OverlapSphere({0, 0.5f, 0}, 0.2f).size(), 1u);

    PhysicsWorld& physics = w.Service<PhysicsWorld>();
    SweepHit hit;
    EXPECT_FALSE(physics.SweepController(controller, {10, 1.5f, 0}, {NaN, 1.5f, 0}, hit));
    EXPECT_FALSE(physics.SweepController(controller, {10, 1.5f, 0}, {10, -Inf, 0}, hit));
    EXPECT_FALSE(physics.ProbeBelowController(controller, {10, NaN, 0}, 5, hit));
    // Unlike a ray, whose reach may be infinite, the probe below a controller needs a finite
    // distance. The next check repeats it with 5 and finds the floor.
    EXPECT_FALSE(physics.ProbeBelowController(controller, {10, 1.5f, 0}, Inf, hit));
    EXPECT_TRUE(physics.ProbeBelowController(controller, {10, 1.5f, 0}, 5, hit));
    Vec3 kept = physics.DepenetrateController(controller, {Inf, 0, 0});
    // A position that cannot be worked with is handed back unchanged. The exact comparison works
    // because infinity equals itself; with NaN it would fail.
    EXPECT_EQ(kept, (Vec3{Inf, 0, 0}));
}

}  // namespace
}  // namespace prowl::test
