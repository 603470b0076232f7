// The hunt meter: what counts as a stuck animal, and the kills, meals and deaths it sums up.
#include <gtest/gtest.h>

#include "game/autoplay/HuntMeter.h"
#include "game/wildlife/WildlifeFixture.h"

namespace prowl::test {
namespace {

struct StuckCase {
    const char* name;
    float speed;   // of a wolf walking toward the player for 12 s
    int stuck;
};

class Stuck : public testing::TestWithParam<StuckCase> {};

TEST_P(Stuck, IsWalkingTenSecondsWithinOneUnit) {
    WildWorld t;
    HuntMeter& meter = t.w.Spawn("Meter").Add<HuntMeter>();
    Wolf& wolf = t.Animal<Wolf>({0, 0, 60}, 180);
    wolf.fspeed = GetParam().speed;
    t.Seconds(12);
    EXPECT_EQ(meter.Result().animals, 1);
    EXPECT_EQ(meter.Result().stuck, GetParam().stuck);
}

INSTANTIATE_TEST_SUITE_P(Speeds, Stuck,
                         testing::Values(StuckCase{"Walks", 0.6f, 0}, StuckCase{"OnTheSpot", 0.05f, 1},
                                         StuckCase{"StandsStill", 0, 1}),
                         CaseName{});

TEST(HuntMeter, CountsKillsMealsAndDeathsOnce) {
    WildWorld t;
    HuntMeter& meter = t.w.Spawn("Meter").Add<HuntMeter>();
    Wolf& wolf = t.Animal<Wolf>({0, 0, 3}, 180);
    t.Seconds(2);
    wolf.Hurted(100);
    t.move.isEat = true;
    t.move.isFirstDie = true;
    t.Seconds(1);   // flags that stay set count once
    const HuntMeter::Figures& f = meter.Result();
    EXPECT_EQ(f.kills, 1);
    EXPECT_NEAR(f.firstKill, 2, 0.05);
    EXPECT_EQ(f.meals, 1);
    EXPECT_EQ(f.deaths, 1);
    t.move.isEat = false;
    t.Frames(1);
    t.move.isEat = true;
    t.Frames(1);
    EXPECT_EQ(meter.Result().meals, 2);
}

}  // namespace
}  // namespace prowl::test
