// DrinkListener: two seconds of holding before the drink bar fills, five more to fill it,
// thirst full while it stays full, a release or leaving the water that empties it, and the
// control kit's drink button.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/UiFixture.h"
#include "game/player/DrinkListener.h"
#include "game/player/PlayerFixture.h"

namespace prowl {
namespace {

using test::CaseName;

// A frame time whose sums are exact in binary, so the cases pin the rule and not rounding.
constexpr float Step = 1.0f / 64.0f;

// Rounds to the nearest whole frame: 1.9 s is 121.6 steps and runs as 122 frames, or 1.90625 s,
// still short of two seconds.
int FramesFor(float seconds) { return static_cast<int>(std::lround(seconds / Step)); }

// A drink button on a HUD canvas with its fill bar, a thirst bar and an animal to pose. Members
// are built in the order declared, so bar and thirst must stay above drink, whose setup binds
// them, and prefs above the world that may read it.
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

    // The listener is handed both bars but not the animator whose "eat" flag the tests read. The
    // animal gets its tag only here, after the listener was added, so the tests run one frame
    // before the first press. Thirst starts at half so that both "unchanged" and "full" can be
    // told apart.
    DrinkWorld() {
        animator.Object().SetTag("Player");
        thirst.SetFillAmount(0.5f);
    }
    void Press() { ui.PointerDown(1, test::ScreenAt({0, 0})); }
    void Release() { ui.PointerUp(1, test::ScreenAt({0, 0})); }
    void Run(float seconds) { w.RunFrames(FramesFor(seconds), Step); }
    ControlKit& Kit() { return w.Service<Input>().Kit(); }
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
// Filling runs at 0.2 a second and includes the frame on which the hold reaches 2 s. Three seconds
// are 192 frames, of which 128 to 192 fill: 65 / 64 * 0.2 = 0.203125. A full bar takes 320 such
// frames, so it is full at frame 447 and seven seconds (448) leave one to spare.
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
    // Thirst is pushed down under a bar that is already full, which shows that it is refilled on
    // later frames too and not just once on filling up.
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

TEST(DrinkListener, SevenSecondsAtSixtyFramesASecondFillThirst) {
    DrinkWorld d;
    d.w.RunFrames(1, test::Frame);
    d.Press();
    d.w.RunFrames(414, test::Frame);
    EXPECT_LT(d.thirst.FillAmount(), 1.0f) << "6.9 s is short of the seven";
    // These make 420 frames, or 7 s. Sixtieths are not exact in binary, so the summed time may
    // drift, and the fill has just one spare frame to absorb it.
    d.w.RunFrames(6, test::Frame);
    EXPECT_EQ(d.thirst.FillAmount(), 1.0f);
    EXPECT_EQ(d.bar.FillAmount(), 1.0f);
}

TEST(DrinkListener, LeavingTheWaterEndsTheDrinkAndTheReturnDoesNotResumeIt) {
    DrinkWorld d;
    d.w.RunFrames(1, Step);
    d.Press();
    d.Run(4);
    ASSERT_GT(d.bar.FillAmount(), 0.0f);
    d.button.SetActive(false);
    // No frame has run since the button was switched off, so these values must be reset by the
    // switching off itself and not by a later update.
    EXPECT_FALSE(d.drink.isDrink);
    EXPECT_FALSE(d.drink.isplayerPreesDown);
    EXPECT_EQ(d.bar.FillAmount(), 0.0f);
    EXPECT_FALSE(d.animator.GetBool("eat"));
    d.Run(1);
    d.button.SetActive(true);
    // The pointer was never lifted, and six seconds would be enough to start filling; only a new
    // press may do that.
    d.Run(6);
    EXPECT_EQ(d.bar.FillAmount(), 0.0f);
    EXPECT_EQ(d.thirst.FillAmount(), 0.5f);
}

TEST(DrinkListener, TheKitButtonHoldsItAndAKeyHeldIntoTheWaterNeedsANewPress) {
    DrinkWorld d;
    d.w.RunFrames(1, Step);
    d.Kit().Hold(DrinkListener::KitButton);
    d.Run(3);
    EXPECT_TRUE(d.drink.isDrink);
    EXPECT_GT(d.bar.FillAmount(), 0.0f);
    d.Kit().Release(DrinkListener::KitButton);
    d.Run(0.1f);
    EXPECT_FALSE(d.drink.isDrink);
    EXPECT_EQ(d.bar.FillAmount(), 0.0f);

    d.button.SetActive(false);
    d.Kit().Hold(DrinkListener::KitButton);
    d.Run(1);
    // The button is held throughout this second on the water, so being held is not enough: the
    // press itself must happen while the listener is active.
    d.button.SetActive(true);
    d.Run(1);
    EXPECT_FALSE(d.drink.isDrink) << "the key went down out of the water";
    d.Kit().Release(DrinkListener::KitButton);
    d.Run(0.1f);
    d.Kit().Hold(DrinkListener::KitButton);
    d.Run(0.1f);
    EXPECT_TRUE(d.drink.isDrink);
}

}  // namespace
}  // namespace prowl
