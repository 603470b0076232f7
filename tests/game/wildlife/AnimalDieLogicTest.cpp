// The death report to the level objective: once per animal, and only where an objective exists.
#include <gtest/gtest.h>

#include "game/modes/LevelModeTarget.h"
#include "game/wildlife/AnimalDieLogic.h"
#include "game/wildlife/WildlifeFixture.h"

namespace prowl::test {
namespace {

// Kills one animal of each kind and checks that its death reaches the matching counter of the
// level objective once and no other counter. Each case names its counter by a pointer to member,
// so a single test body covers all six. Reporting builds the animal with its AnimalDieLogic, whose
// canDo flag turns false once the report is made and stays true where no objective exists.
struct CounterCase {
    const char* name;
    WildKind kind;
    int LevelModeTarget::*counter;
};

class DeathReport : public testing::TestWithParam<CounterCase> {};

template <typename T>
Animal& Reporting(WildWorld& t) {
    T& a = t.Animal<T>({0, 0, 2});
    // The template keyword is required because the object's type depends on T.
    a.Object().template Add<AnimalDieLogic>();
    return a;
}

TEST_P(DeathReport, RaisesTheKindsCounterExactlyOnce) {
    WildWorld t;
    LevelModeTarget& target = t.w.Spawn("Level").Add<LevelModeTarget>();
    // The report must arrive even though the objective's component is disabled.
    target.SetEnabled(false);
    const CounterCase& c = GetParam();
    Animal* a = nullptr;
    switch (c.kind) {
        case WildKind::Deer: a = &Reporting<Dear>(t); break;
        case WildKind::Pig: a = &Reporting<Pig>(t); break;
        case WildKind::Goat: a = &Reporting<Goat>(t); break;
        case WildKind::Bull: a = &Reporting<Bull>(t); break;
        case WildKind::Wolf: a = &Reporting<Wolf>(t); break;
        case WildKind::Bear: a = &Reporting<AnimalHP>(t); break;
    }
    t.Frames(1);
    a->Hurted(1000);
    // Runs well past the death, so a report repeated every frame would push the counter above 1.
    t.Frames(30);
    EXPECT_EQ(target.*c.counter, 1);
    // Summing all six counters also catches a death credited to a second kind.
    int total = target.killBearAmount + target.killPigAmount + target.killDearAmount + target.killBullAmount +
                target.killGoatAmount + target.killWolfAmount;
    EXPECT_EQ(total, 1);
    EXPECT_FALSE(a->Object().Get<AnimalDieLogic>()->canDo);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DeathReport,
                         testing::Values(CounterCase{"Deer", WildKind::Deer, &LevelModeTarget::killDearAmount},
                                         CounterCase{"Pig", WildKind::Pig, &LevelModeTarget::killPigAmount},
                                         CounterCase{"Goat", WildKind::Goat, &LevelModeTarget::killGoatAmount},
                                         CounterCase{"Bull", WildKind::Bull, &LevelModeTarget::killBullAmount},
                                         CounterCase{"Wolf", WildKind::Wolf, &LevelModeTarget::killWolfAmount},
                                         CounterCase{"Bear", WildKind::Bear, &LevelModeTarget::killBearAmount}),
                         CaseName{});

TEST(AnimalDieLogic, InFreeRoamADeathChangesNothing) {
    // No LevelModeTarget is spawned here, so the death has nowhere to be reported.
    WildWorld t;
    Animal& pig = Reporting<Pig>(t);
    t.Frames(1);
    pig.Hurted(1000);
    t.Frames(5);
    EXPECT_TRUE(pig.Object().Get<AnimalDieLogic>()->canDo);
}

}  // namespace
}  // namespace prowl::test
