// The town plan: big enough, with its people and cars, and nothing standing inside anything else.
#include <gtest/gtest.h>

#include <cmath>

#include "content/art/TownStreets.h"
#include "content/town/TownPlan.h"

namespace prowl {
namespace {

// Compares the finished TownPlan with itself as plain data, so no scene or World is loaded. Houses
// and streets become flat rectangles on the x/z plane, and the tests ask whether these overlap or
// hold a given point. Height comes in through TownPlan::GroundHeight, which is held against the
// water level. Each test builds its own plan.
struct Rect {
    float x0, x1, z0, z1;
    // A positive margin widens the rectangle on all four sides. The comparisons are strict, so
    // with margin 0 a point on the edge is outside.
    bool Contains(Vec3 p, float margin = 0) const {
        return p.x > x0 - margin && p.x < x1 + margin && p.z > z0 - margin && p.z < z1 + margin;
    }
    // Strict as well: rectangles that merely share an edge do not overlap. Spans 0 to 10 and 10 to
    // 20 fail at 10 < 10.
    bool Overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && z0 < o.z1 && o.z0 < z1; }
};

// Houses are turned by 0 or 180 degrees, so their footprints are axis-aligned.
Rect Footprint(const TownPlan::Building& b) {
    const Vec3 c = b.at.position;
    return {c.x - b.form.width * 0.5f, c.x + b.form.width * 0.5f, c.z - b.form.depth * 0.5f, c.z + b.form.depth * 0.5f};
}

// A road with its pavements, or a crossing.
Rect Street(const TownPlan::Road& r) {
    const float half = CrossingSize(TownPlan::RoadWidth) * 0.5f, along = r.length * 0.5f;
    // A yaw within a degree of 90 runs along x; every other yaw is taken as running along z, 270
    // included.
    const bool alongX = std::fabs(r.yaw - 90) < 1;
    return alongX ? Rect{r.centre.x - along, r.centre.x + along, r.centre.z - half, r.centre.z + half}
                  : Rect{r.centre.x - half, r.centre.x + half, r.centre.z - along, r.centre.z + along};
}

bool InsideAHouse(const TownPlan& plan, Vec3 p, float margin) {
    for (const TownPlan::Building& b : plan.buildings)
        if (Footprint(b).Contains(p, margin)) return true;
    return false;
}

TEST(TownPlan, IsAnIslandOfAtLeast400MetresWithARiverAndAHill) {
    const TownPlan plan;
    // Nine points whose outermost lie 400 m apart, all of which have to be level at height 0.
    for (float x : {-200.0f, 0.0f, 200.0f})
        for (float z : {-200.0f, 0.0f, 200.0f}) EXPECT_FLOAT_EQ(TownPlan::GroundHeight(x, z), 0) << x << " " << z;
    EXPECT_LT(TownPlan::GroundHeight(240, 0), TownPlan::WaterLevel) << "the sea beyond the beach";
    EXPECT_LT(TownPlan::GroundHeight(TownPlan::RiverX, 50), TownPlan::WaterLevel - 1) << "the river is deep enough to fall in";
    EXPECT_FLOAT_EQ(TownPlan::GroundHeight(TownPlan::RiverX - TownPlan::BridgeLength * 0.5f, 50), 0) << "the bridges reach dry ground";
    EXPECT_GT(TownPlan::GroundHeight(165, -125), 5) << "the hill";
    EXPECT_GE(plan.ground.Size().x, 400);
    EXPECT_FLOAT_EQ(plan.ground.HeightAt(10, 10), 0);
}

TEST(TownPlan, HoldsSixtyPeopleFortyCarsAndTenStarts) {
    const TownPlan plan;
    EXPECT_EQ(plan.pedestrians.size(), 60u);
    // The sum alone is fixed, so a car may change from parked to driving without breaking this.
    EXPECT_EQ(plan.parkedCars.size() + plan.drivingCars.size(), 40u);
    EXPECT_EQ(plan.missionStarts.size(), 10u);
    EXPECT_GE(plan.buildings.size(), 50u);
    EXPECT_GE(plan.trees.size(), 40u);
}

TEST(TownPlan, HousesStandClearOfTheStreetsAndOfEachOther) {
    const TownPlan plan;
    for (size_t i = 0; i < plan.buildings.size(); ++i) {
        const Rect house = Footprint(plan.buildings[i]);
        for (const TownPlan::Road& r : plan.roads) EXPECT_FALSE(house.Overlaps(Street(r))) << "house " << i;
        // Starting at i + 1 takes each pair once and keeps a house from being compared with
        // itself, which would overlap.
        for (size_t j = i + 1; j < plan.buildings.size(); ++j) EXPECT_FALSE(house.Overlaps(Footprint(plan.buildings[j]))) << i << " " << j;
    }
}

TEST(TownPlan, PeopleTreesCarsAndStartsAreOutsideHousesAndOnDryGround) {
    const TownPlan plan;
    auto check = [&](const char* what, Vec3 p, float margin) {
        EXPECT_FALSE(InsideAHouse(plan, p, margin)) << what << " at " << p.x << " " << p.z;
        EXPECT_GT(TownPlan::GroundHeight(p.x, p.z), TownPlan::WaterLevel) << what << " at " << p.x << " " << p.z;
    };
    for (const auto& p : plan.pedestrians) check("pedestrian", p.position, 0.3f);
    for (const auto& t : plan.trees) check("tree", t.position, 0.3f);
    // The margin applies along both axes whatever way the car points, so its heading is not
    // needed.
    for (const auto& c : plan.parkedCars) check("parked car", c.position, 2.1f);
    for (const auto& d : plan.drivingCars) check("driving car", d.at.position, 2.1f);
    for (const auto& s : plan.missionStarts) check("start", s.position, 1);
}

TEST(TownPlan, DriversRingTheTownAndNoParkedCarStandsInTheirLane) {
    const TownPlan plan;
    ASSERT_EQ(plan.ringRoute.size(), 4u);
    for (const auto& c : plan.parkedCars) {
        for (size_t i = 0; i < plan.ringRoute.size(); ++i) {
            // The modulo closes the ring: after corner 3 comes corner 0.
            const Vec3 a = plan.ringRoute[i], b = plan.ringRoute[(i + 1) % plan.ringRoute.size()];
            const bool alongX = std::fabs(a.z - b.z) < 0.01f;
            const float off = alongX ? std::fabs(c.position.z - a.z) : std::fabs(c.position.x - a.x);
            const float lo = alongX ? std::min(a.x, b.x) : std::min(a.z, b.z), hi = alongX ? std::max(a.x, b.x) : std::max(a.z, b.z);
            const float at = alongX ? c.position.x : c.position.z;
            // The lane is a strip 3 m to either side of the leg, carried 3 m past both corners. On
            // a leg from x = -100 to 100 at z = 50, a car at (102, 52) fails: it is 2 m off the
            // line, and 102 < 103.
            EXPECT_FALSE(off < 3 && at > lo - 3 && at < hi + 3) << "parked car at " << c.position.x << " " << c.position.z;
        }
    }
    for (const auto& d : plan.drivingCars) EXPECT_LT(d.next, 4);
}

}  // namespace
}  // namespace prowl
