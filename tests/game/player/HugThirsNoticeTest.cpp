// HugThirsNotice: each warning is shown while its need is at or below 0.3.
#include <gtest/gtest.h>

#include "game/player/HugThirsNotice.h"
#include "game/player/PlayerFixture.h"

namespace prowl {
namespace {

// Sets two need bars, runs a frame and checks which warning objects HugThirsNotice has left
// active. The table pins the limit and keeps the two needs apart, and the last test follows one
// bar down and up again to show that a warning also goes away.
struct WarnCase {
    const char* name;
    float hunger, thirst;
    bool hungerWarning, thirstWarning;
};
class NeedWarnings : public testing::TestWithParam<WarnCase> {};
TEST_P(NeedWarnings, ShowAtOrBelowThreeTenths) {
    const WarnCase& c = GetParam();
    World w;
    Image& hug = w.Spawn("hug").Add<Image>();
    Image& thr = w.Spawn("thr").Add<Image>();
    GameObject& hugNotice = w.Spawn("hugNotice");
    GameObject& thrNotice = w.Spawn("thrstyNotice");
    w.Spawn("NeedWarnings").Add<HugThirsNotice>([&](HugThirsNotice& n) {
        n.hugBar = hug;
        n.thrBar = thr;
        n.hugNotice = hugNotice;
        n.thrstyNotice = thrNotice;
    });
    hug.SetFillAmount(c.hunger);
    thr.SetFillAmount(c.thirst);
    w.RunFrames(1);
    EXPECT_EQ(hugNotice.ActiveSelf(), c.hungerWarning);
    EXPECT_EQ(thrNotice.ActiveSelf(), c.thirstWarning);
}
INSTANTIATE_TEST_SUITE_P(Levels, NeedWarnings, testing::Values(
    WarnCase{"BothFull", 1, 1, false, false},
    WarnCase{"HungerAtExactlyThreeTenths", 0.3f, 1, true, false},
    WarnCase{"HungerAtThirtyOneHundredths", 0.31f, 1, false, false},
    WarnCase{"ThirstAtExactlyThreeTenths", 1, 0.3f, false, true},
    WarnCase{"BothEmpty", 0, 0, true, true}),
    test::CaseName());

TEST(HugThirsNotice, FollowsTheBarDownAndUp) {
    World w;
    Image& hug = w.Spawn("hug").Add<Image>();
    GameObject& notice = w.Spawn("hugNotice");
    // Just the hunger pair is bound, so the component also has to run with its thirst bar and
    // thirst notice unset.
    w.Spawn("NeedWarnings").Add<HugThirsNotice>([&](HugThirsNotice& h) {
        h.hugBar = hug;
        h.hugNotice = notice;
    });
    w.RunFrames(1);
    EXPECT_FALSE(notice.ActiveSelf());
    hug.SetFillAmount(0.2f);
    w.RunFrames(1);
    EXPECT_TRUE(notice.ActiveSelf());
    hug.SetFillAmount(0.9f);
    w.RunFrames(1);
    EXPECT_FALSE(notice.ActiveSelf());
}

}  // namespace
}  // namespace prowl
