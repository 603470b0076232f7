// DrinkListener: two seconds of holding before the drink bar fills, five more to fill it,
// thirst full while it stays full, and a release that empties it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/UiFixture.h"
#include "game/player/DrinkListener.h"
#include "game/player/PlayerFixture.h"

namespace prowl {
namespace {

using test::CaseName;

// A frame time whose sums are exact in binary, so the cases pin the rule and not rounding.
constexpr float Step = 1.0f / 64.0f;

int FramesFor(float seconds) { return static_cast<int>(std::lround(seconds / Step)); }

struct DrinkWorld {
    test::FreshPrefs prefs;
    World w;
    GameObject& canvas = test::MakeCanvas(w, "HUD");
    GameObject& button = test::MakeBox(w, canvas, "drinkPic", {0, 0}, {90, 90});
    Image& bar = *test::MakeBox(w, button, "drinkBar", {0, -60}, {90, 12}).Get<Image>();
    Image& thirst = w.Spawn("thr").Add<Image>();
    Animator& animator = w.Spawn("Predator").Add<Animator>([](Animator& a) { a.controller = test::PlayerParameters(); });
    DrinkListener& drink = button.Add<DrinkListener>([this](DrinkListener& d) {
        d.drinkBar = bar;
        d.thrProgress = thirst;
    });
    UISystem& ui = w.Service<UISystem>();

    DrinkWorld() {
        animator.Object().SetTag("Player");
        thirst.SetFillAmount(0.5f);
    }
    void Press() { ui.PointerDown(1, test::ScreenAt({0, 0})); }
    void Release() { ui.PointerUp(1, test::ScreenAt({0, 0})); }
    void Run(float seconds) { w.RunFrames(FramesFor(seconds), Step); }
};

struct HoldCase {
    const char* name;
    float holdSeconds;
    bool released;
    float drinkBar, thirst;
    bool eatPose;
};
class DrinkHold : public testing::TestWithParam<HoldCase> {};
TEST_P(DrinkHold, FillsAfterTwoSecondsAndThirstWhenFull) {
    const HoldCase& c = GetParam();
    DrinkWorld d;
    d.w.RunFrames(1, Step);
    d.Press();
    d.Run(c.holdSeconds);
    if (c.released) {
        d.Release();
        d.w.RunFrames(1, Step);
        EXPECT_EQ(d.drink.s, 0.0f);
        EXPECT_FALSE(d.drink.isLongStart);
    }
    EXPECT_NEAR(d.bar.FillAmount(), c.drinkBar, 1e-5);
    EXPECT_NEAR(d.thirst.FillAmount(), c.thirst, 1e-6);
    EXPECT_EQ(d.drink.isDrink, !c.released);
    EXPECT_EQ(d.animator.GetBool("eat"), c.eatPose);
}
INSTANTIATE_TEST_SUITE_P(Holds, DrinkHold, testing::Values(
    HoldCase{"OnePointNineFillsNothing", 1.9f, false, 0, 0.5f, true},
    HoldCase{"ThreeSecondsFillsAFifthAndABit", 3, false, (3 - 2 + Step) * 0.2f, 0.5f, true},
    HoldCase{"SevenSecondsFillsThirst", 7, false, 1, 1, true},
    HoldCase{"ReleaseAtSixEmptiesTheBar", 6, true, 0, 0.5f, false}),
    CaseName());

TEST(DrinkListener, AFullBarKeepsThirstFullAndANewHoldStartsOver) {
    DrinkWorld d;
    d.w.RunFrames(1, Step);
    d.Press();
    d.Run(7.5f);
    d.thirst.SetFillAmount(0.3f);
    d.w.RunFrames(1, Step);
    EXPECT_EQ(d.thirst.FillAmount(), 1.0f);
    d.Release();
    d.w.RunFrames(1, Step);
    d.Press();
    d.Run(1);
    EXPECT_EQ(d.bar.FillAmount(), 0.0f);
    EXPECT_NEAR(d.drink.s, 1.0f, 1e-6);
}

}  // namespace
}  // namespace prowl
