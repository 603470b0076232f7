// The control kit: named buttons and axes fed by on-screen controls, keyboard, gamepad and scripts.
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/ControlButton.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/ui/UiFixture.h"

namespace prowl {
namespace {

using test::MakeBox;
using test::MakeCanvas;
using test::ScreenAt;

/// "H" held, "P" pressed this frame, "R" released this frame, "-" none.
std::string ButtonState(std::string_view name) {
    // Letters are added in a fixed order, so the frame of a press reads "HP" and the frame of a
    // release "R" alone, as the button is no longer held.
    std::string s;
    if (ControlKit::GetButton(name)) s += "H";
    if (ControlKit::GetButtonDown(name)) s += "P";
    if (ControlKit::GetButtonUp(name)) s += "R";
    return s.empty() ? "-" : s;
}

/// Input starts with no bindings; these are the few the cases below press.
Input& BoundInput(World& w) {
    Input& input = w.Service<Input>();
    input.BindKey(Key::LeftShift, "runButton");
    // The first key of a pair drives the axis to -1 and the second to 1. Letters and arrows are
    // separate pairs on the same axis.
    input.BindAxisKeys("Horizontal", Key::A, Key::D);
    input.BindAxisKeys("Horizontal", Key::Left, Key::Right);
    input.BindAxisKeys("Vertical", Key::S, Key::W);
    input.BindAxisKeys("Vertical", Key::Down, Key::Up);
    input.BindPadButton(PadButton::South, "jumpButton");
    input.BindPadAxis(PadAxis::LeftX, "Horizontal");
    input.BindPadAxis(PadAxis::LeftY, "Vertical");
    return input;
}

/// The on-screen controls of the free-roam scene: a joystick on the left, buttons on the right.
struct ControlsScene {
    // Members are initialised in the order they are declared, and later ones use earlier ones: the
    // world comes first, then the canvas, then the boxes on it.
    World w;
    GameObject& canvas = MakeCanvas(w, "Controls");
    GameObject& stick = MakeBox(w, canvas, "Joystick", {-440, -160}, {200, 200});
    GameObject& run = MakeBox(w, canvas, "runButton", {440, -160}, {100, 100});
    GameObject& jump = MakeBox(w, canvas, "JumpPad", {300, -160}, {100, 100});
    UISystem& ui = w.Service<UISystem>();
    Input& input = BoundInput(w);
    ControlsScene() {
        stick.Add<Joystick>();
        // No button name is given here, so the control answers to its object's name, "runButton".
        // The jump control's object is called "JumpPad" and has to name its button.
        run.Add<ControlButton>();
        jump.Add<ControlButton>([](ControlButton& b) { b.buttonName = "jumpButton"; });
    }
};

// One way of pressing a button: feed is called with true to press and with false to let go, and
// button is the name read back from the kit.
struct FeedCase {
    const char* name;
    const char* button;
    std::function<void(ControlsScene&, bool down)> feed;
};
class ButtonFeed : public testing::TestWithParam<FeedCase> {};

TEST_P(ButtonFeed, ButtonHeldAcrossFramesReportsPressedOnceAndReleasedOnce) {
    ControlsScene s;
    std::vector<std::string> seen;
    for (int frame = 0; frame < 7; ++frame) {
        // Down before frame 1 and up before frame 4, so the button is held for three frames
        // whichever way it is fed.
        if (frame == 1) GetParam().feed(s, true);
        if (frame == 4) GetParam().feed(s, false);
        s.w.RunFrames(1);
        seen.push_back(ButtonState(GetParam().button));
    }
    // Pointers are routed in step 4, so the kit shows them from the next frame; the other
    // feeds are applied at the start of the frame after they were posted.
    bool pointer = std::string_view(GetParam().name).starts_with("Pointer");
    // Both sequences are the same but for one frame: a pointer's press shows at index 2 and its
    // release at 5, the others at 1 and 4.
    auto expected = pointer ? std::vector<std::string>{"-", "-", "HP", "H", "H", "R", "-"}
                            : std::vector<std::string>{"-", "HP", "H", "H", "R", "-", "-"};
    EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Feeds, ButtonFeed,
    testing::Values(
        FeedCase{"Script", "runButton",
                 [](ControlsScene& s, bool down) {
                     if (down) s.input.Kit().Hold("runButton");
                     else s.input.Kit().Release("runButton");
                 }},
        FeedCase{"Keyboard", "runButton",
                 [](ControlsScene& s, bool down) { s.input.PostKey(Key::LeftShift, down); }},
        FeedCase{"Gamepad", "jumpButton",
                 [](ControlsScene& s, bool down) { s.input.PostPadButton(PadButton::South, down); }},
        FeedCase{"PointerOnNamedObject", "runButton",
                 [](ControlsScene& s, bool down) {
                     // The finger is lifted at (600, 0), outside the 100 wide button, and the
                     // button must still be released.
                     if (down) s.ui.PointerDown(7, ScreenAt({440, -160}));
                     else s.ui.PointerUp(7, ScreenAt({600, 0}));
                 }},
        FeedCase{"PointerOnButtonName", "jumpButton",
                 [](ControlsScene& s, bool down) {
                     if (down) s.ui.PointerDown(7, ScreenAt({300, -160}));
                     else s.ui.PointerUp(7, ScreenAt({300, -160}));
                 }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ControlKit, TwoPointersDriveTheJoystickAndAButtonAtTheSameTime) {
    ControlsScene s;
    s.ui.PointerDown(1, ScreenAt({-440, -160}));
    s.ui.PointerMove(1, ScreenAt({-340, -160}));  // the right edge: full deflection
    s.ui.PointerDown(2, ScreenAt({440, -160}));
    // Two frames, because a pointer routed in the first reaches the kit in the second.
    s.w.RunFrames(2);
    // The stick is 200 wide and centred at -440, so moving 100 to -340 is full deflection.
    EXPECT_FLOAT_EQ(ControlKit::GetAxis("Horizontal"), 1);
    EXPECT_FLOAT_EQ(ControlKit::GetAxis("Vertical"), 0);
    EXPECT_TRUE(ControlKit::GetButton("runButton"));

    s.ui.PointerMove(1, ScreenAt({-440, -110}));  // half way up
    s.w.RunFrames(2);
    EXPECT_FLOAT_EQ(ControlKit::GetAxis("Horizontal"), 0);
    // 50 up out of a radius of 100 gives 0.5.
    EXPECT_FLOAT_EQ(ControlKit::GetAxis("Vertical"), 0.5f);
    EXPECT_TRUE(ControlKit::GetButton("runButton"));

    s.ui.PointerUp(1, ScreenAt({-440, -110}));
    s.w.RunFrames(2);
    EXPECT_FLOAT_EQ(ControlKit::GetAxis("Vertical"), 0);
    EXPECT_TRUE(ControlKit::GetButton("runButton"));
    s.ui.PointerUp(2, ScreenAt({440, -160}));
    s.w.RunFrames(2);
    EXPECT_FALSE(ControlKit::GetButton("runButton"));
}

TEST(ControlKit, JoystickKeepsItsFirstPointerAndStaysInTheUnitCircle) {
    ControlsScene s;
    auto* stick = s.stick.Get<Joystick>();
    s.ui.PointerDown(1, ScreenAt({-440, -160}));
    s.ui.PointerDown(2, ScreenAt({-350, -160}));  // a second finger on the stick is ignored
    s.ui.PointerMove(1, ScreenAt({-140, 140}));   // far up and right
    s.w.RunFrames(2);
    // The finger is 300 right and 300 up of the centre, far beyond the radius of 100. The value
    // keeps its direction and is cut to length 1, so each part is sqrt(0.5), about 0.707.
    EXPECT_NEAR(stick->Value().x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(stick->Value().y, std::sqrt(0.5f), 1e-5f);
    // Lifting the ignored finger must not end the steering of the first one.
    s.ui.PointerUp(2, ScreenAt({-350, -160}));
    s.w.RunFrames(2);
    EXPECT_TRUE(stick->IsSteered());
    EXPECT_NEAR(ControlKit::GetAxis("Horizontal"), std::sqrt(0.5f), 1e-5f);

    // Hidden while the first finger is still down: the axis must return to rest without waiting
    // for the finger to lift.
    s.stick.SetActive(false);
    s.w.RunFrames(1);
    EXPECT_EQ(ControlKit::GetAxis("Horizontal"), 0);
}

// The keys held and the script's value go in before a single frame; the last two numbers are the
// axes expected after it.
struct AxisCase {
    const char* name;
    std::vector<Key> keys;
    float scriptHorizontal;
    float horizontal, vertical;
};
class KeyboardAxes : public testing::TestWithParam<AxisCase> {};

TEST_P(KeyboardAxes, CombineWithScriptInput) {
    World w;
    auto& input = BoundInput(w);
    for (Key k : GetParam().keys) input.PressKey(k);
    input.Kit().SetAxis("Horizontal", GetParam().scriptHorizontal);
    w.RunFrames(1);
    EXPECT_FLOAT_EQ(ControlKit::GetAxis("Horizontal"), GetParam().horizontal);
    EXPECT_FLOAT_EQ(ControlKit::GetAxis("Vertical"), GetParam().vertical);
}

// The stronger source decides and the two are not added: D gives 1 against the script's -0.5, and
// the result is 1, not 0.5. Opposite keys cancel to 0, and a script value of 3 is cut to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyboardAxes,
    testing::Values(AxisCase{"Rest", {}, 0, 0, 0}, AxisCase{"Right", {Key::D}, 0, 1, 0},
                    AxisCase{"ArrowLeftAndW", {Key::Left, Key::W}, 0, -1, 1},
                    AxisCase{"OppositeKeysCancel", {Key::A, Key::D, Key::S}, 0, 0, -1},
                    AxisCase{"ScriptAlone", {}, -0.5f, -0.5f, 0},
                    AxisCase{"LargerDeflectionWins", {Key::D}, -0.5f, 1, 0},
                    AxisCase{"ScriptBeyondRangeIsClamped", {Key::Up}, 3, 1, 1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ControlKit, EasedKeysMoveTheirAxisToFullOverTheRampAndLetGoAtOnce) {
    World w;
    auto& input = BoundInput(w);
    input.SetAxisKeyRamp("Horizontal", 0.4f);
    // Each call runs one frame of the given length, so the calls below add up along the ramp.
    auto horizontal = [&](float seconds) {
        w.RunFrames(1, seconds);
        return ControlKit::GetAxis("Horizontal");
    };
    input.PressKey(Key::D);
    // 0.1 s of a 0.4 s ramp is a quarter of the way.
    EXPECT_FLOAT_EQ(horizontal(0.1f), 0.25f);
    EXPECT_FLOAT_EQ(horizontal(0.1f), 0.5f);
    // 0.3 s would add 0.75 to the 0.5 already reached; the axis stops at 1.
    EXPECT_FLOAT_EQ(horizontal(0.3f), 1);
    EXPECT_FLOAT_EQ(horizontal(0.1f), 1);
    // The arrow keys drive the same axis: switching to the opposite starts the ramp again.
    input.ReleaseKey(Key::D);
    input.PressKey(Key::Left);
    // A quarter of the ramp measured from zero, with nothing carried over from the full deflection
    // to the right.
    EXPECT_FLOAT_EQ(horizontal(0.1f), -0.25f);
    input.ReleaseKey(Key::Left);
    EXPECT_FLOAT_EQ(horizontal(0.1f), 0);
    input.PressKey(Key::A);
    // Letting go dropped the axis to 0, so this press starts from there: 0.2 s of 0.4 s is half.
    EXPECT_FLOAT_EQ(horizontal(0.2f), -0.5f);
    input.ReleaseKey(Key::A);
    // Vertical keeps its keys at full at once, and a stick is never eased.
    input.PressKey(Key::W);
    input.PostPadAxis(PadAxis::LeftX, 1);
    // Keys would have reached only 0.25 in this frame, so the full value comes from the stick.
    EXPECT_FLOAT_EQ(horizontal(0.1f), 1);
    EXPECT_FLOAT_EQ(ControlKit::GetAxis("Vertical"), 1);
    // Cleared with the key pairs.
    input.ClearAxisKeys();
    input.BindAxisKeys("Horizontal", Key::A, Key::D);
    // The stick has to be back at rest, or it would give the 1 expected below whatever the keys
    // did.
    input.PostPadAxis(PadAxis::LeftX, 0);
    input.PressKey(Key::D);
    // Had the ramp survived the clearing, this would read 0.25.
    EXPECT_FLOAT_EQ(horizontal(0.1f), 1);
}

TEST(ControlKit, KeyboardAndScriptHoldTheSameButtonTogether) {
    World w;
    auto& input = BoundInput(w);
    input.PressKey(Key::LeftShift);
    input.Kit().Hold("runButton");
    w.RunFrames(1);
    // Two sources hold the button, yet it counts as a single press.
    EXPECT_EQ(ButtonState("runButton"), "HP");
    input.ReleaseKey(Key::LeftShift);
    w.RunFrames(1);
    // The script still holds it, so letting go of the key reports no release; that comes with the
    // last holder.
    EXPECT_EQ(ButtonState("runButton"), "H");
    input.Kit().Release("runButton");
    w.RunFrames(1);
    EXPECT_EQ(ButtonState("runButton"), "R");
}

TEST(ControlKit, KeyBindingsAreSettable) {
    World w;
    auto& input = BoundInput(w);
    input.BindKey(Key::G, "g");
    input.BindKey(Key::E, "howlButton");
    input.PressKey(Key::G);
    input.PressKey(Key::E);
    w.RunFrames(1);
    EXPECT_EQ(ButtonState("g"), "HP");
    EXPECT_EQ(ButtonState("howlButton"), "HP");
    EXPECT_EQ(ButtonState("eatButton"), "-");

    // Unbinding a held key lets its button go.
    input.UnbindKey(Key::G);
    w.RunFrames(1);
    EXPECT_EQ(ButtonState("g"), "R");
    // This drops the bindings but not the state of the keys: the button is let go while E still
    // reads as down.
    input.ClearKeyBindings();
    w.RunFrames(1);
    EXPECT_EQ(ButtonState("howlButton"), "R");
    EXPECT_TRUE(Input::GetKey(Key::E));
}

TEST(ControlKit, GamepadSticksHaveADeadZone) {
    World w;
    auto& input = BoundInput(w);
    input.PostPadAxis(PadAxis::LeftX, 0.1f);
    input.PostPadAxis(PadAxis::LeftY, -0.6f);
    w.RunFrames(1);
    EXPECT_FLOAT_EQ(ControlKit::GetAxis("Horizontal"), 0);
    // 0.1 lies inside the dead zone and reads 0. The rest is stretched to the full range: with a
    // zone of 0.2, -0.6 becomes -(0.6 - 0.2) / (1 - 0.2) = -0.5.
    EXPECT_FLOAT_EQ(ControlKit::GetAxis("Vertical"), -0.5f);
    // Puts the stick's axis back to rest too, without a new position being posted.
    input.ReleaseAll();
    w.RunFrames(1);
    EXPECT_FLOAT_EQ(ControlKit::GetAxis("Vertical"), 0);
}

TEST(ControlKit, AQuickTapOnAnOnScreenButtonIsHeldForOneFrame) {
    ControlsScene s;
    // Press and release both arrive before the first frame, yet neither may be lost: the press
    // gets a frame of its own and the release follows in the next.
    s.ui.Tap(ScreenAt({300, -160}), 3);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 4; ++frame) {
        s.w.RunFrames(1);
        seen.push_back(ButtonState("jumpButton"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"-", "HP", "R", "-"}));
}

TEST(ControlKit, DisablingAHeldButtonReleasesIt) {
    ControlsScene s;
    s.ui.PointerDown(0, ScreenAt({440, -160}));
    s.w.RunFrames(2);
    EXPECT_EQ(ButtonState("runButton"), "HP");
    // The finger stays down, so the release comes from the control being disabled and not from the
    // pointer.
    s.run.Get<ControlButton>()->SetEnabled(false);
    s.w.RunFrames(1);
    EXPECT_EQ(ButtonState("runButton"), "R");
    s.ui.PointerUp(0, ScreenAt({440, -160}));
    s.w.RunFrames(2);
    // A pointer's release shows in the second frame after it, so "-" here means that lifting the
    // finger did not report the release again.
    EXPECT_EQ(ButtonState("runButton"), "-");
}

TEST(ControlKit, UiCompatibilityDecidesWhetherPanelsOverTheControlsTakeTheirTouches) {
    ControlsScene s;
    // Order 10 puts this canvas above the controls, and its box covers all of them.
    auto& overlay = MakeCanvas(s.w, "Overlay", 10);
    MakeBox(s.w, overlay, "Shade", {0, 0}, {1280, 720});

    s.ui.PointerDown(0, ScreenAt({440, -160}));
    s.w.RunFrames(2);
    // Compatibility is on unless a test turns it off, and the panel on top then takes the touch.
    EXPECT_FALSE(ControlKit::GetButton("runButton"));
    // Lifted before the setting changes, so that the next press is a new one, made wholly under
    // the new setting.
    s.ui.PointerUp(0, ScreenAt({440, -160}));
    s.w.RunFrames(1);

    s.input.Kit().SetUICompatibility(false);
    s.ui.PointerDown(0, ScreenAt({440, -160}));
    s.w.RunFrames(2);
    // With compatibility off, the same touch reaches the button through the panel.
    EXPECT_TRUE(ControlKit::GetButton("runButton"));
    s.ui.PointerUp(0, ScreenAt({440, -160}));
    s.w.RunFrames(2);
    EXPECT_FALSE(ControlKit::GetButton("runButton"));
}

TEST(ControlKit, MouseAsTouchOffLetsTheMousePassThroughTheControlsButNotTheFingers) {
    ControlsScene s;
    // A background element under the run button, as the camera's drag area lies under the HUD.
    GameObject& back = MakeCanvas(s.w, "Back", -1);
    // Counts the clicks that reach the element below, which shows where a press went.
    int underneath = 0;
    test::MakeButton(s.w, back, "Under", {0, 0}, {1280, 720}, underneath);
    s.input.Kit().SetMouseAsTouch(false);

    s.ui.Tap(ScreenAt({440, -160}), UISystem::MousePointer);
    s.w.RunFrames(2);
    EXPECT_EQ(underneath, 1) << "the mouse's press went through the run button";
    EXPECT_EQ(ButtonState("runButton"), "-");

    // The setting concerns the mouse pointer alone; pointer 1 is a finger and is taken by the
    // control as usual.
    s.ui.PointerDown(1, ScreenAt({440, -160}));
    s.w.RunFrames(2);
    EXPECT_TRUE(ControlKit::GetButton("runButton")) << "a finger still presses it";
    s.ui.PointerUp(1, ScreenAt({440, -160}));
    s.w.RunFrames(2);

    s.input.Kit().SetMouseAsTouch(true);
    s.ui.PointerDown(UISystem::MousePointer, ScreenAt({440, -160}));
    s.w.RunFrames(2);
    EXPECT_TRUE(ControlKit::GetButton("runButton"));
    EXPECT_EQ(underneath, 1);
}

TEST(ControlKit, UnknownNamesReadAsAtRest) {
    World w;
    w.RunFrames(1);
    EXPECT_EQ(ButtonState("noSuchButton"), "-");
    // Nothing drives this axis, and reading it gives 0 instead of failing.
    EXPECT_EQ(ControlKit::GetAxis("Mouse X"), 0);
}

}  // namespace
}  // namespace prowl
