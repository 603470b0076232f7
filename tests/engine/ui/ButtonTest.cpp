// Buttons: clicks by pointer, listeners, operations bound by name, pictures while pressed.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Log.h"
#include "engine/ui/DragStrip.h"
#include "engine/ui/UiFixture.h"

namespace prowl {
namespace {

using test::MakeBox;
using test::MakeButton;
using test::MakeCanvas;
using test::ScreenAt;

/// A panel behaviour with named operations, as gameplay exposes them to buttons.
class PanelOps : public Behaviour {
    PROWL_COMPONENT(PanelOps, Behaviour)
public:
    std::vector<std::string> calls;
    void Pause() { calls.push_back("Pause"); }
    void OnButton(std::string_view name) { calls.push_back("OnButton " + std::string(name)); }
    // Ties each name to a member function, which is what BindOperation looks up. One operation
    // takes no argument and the other takes text, so both forms get exercised.
    static void Bind(Binder& b) {
        b.Operation("Pause", &PanelOps::Pause);
        b.Operation("OnButton", &PanelOps::OnButton);
    }
};

struct ButtonScene {
    World w;
    GameObject& canvas = MakeCanvas(w, "C");
    // Declared ahead of the button because MakeButton receives it to count clicks, and members are
    // initialised in declaration order.
    int clicks = 0;
    Button& button = MakeButton(w, canvas, "lv1", {0, 0}, {100, 40}, clicks);
    UISystem& ui = w.Service<UISystem>();
};

TEST(Button, ClickRunsBoundOperationsThenListeners) {
    ButtonScene s;
    auto& ops = s.w.Spawn("GameManager").Add<PanelOps>();
    std::vector<std::string> order;
    // Drops the counting listener that MakeButton installed, leaving only the one added next.
    s.button.RemoveAllListeners();
    // Notes how many operations have run by the time the listener is called. "listener 2"
    // therefore proves that both came first, although the listener was added before they were
    // bound.
    s.button.AddListener([&] { order.push_back("listener " + std::to_string(ops.calls.size())); });
    ASSERT_TRUE(s.button.BindOperation(ops, "Pause"));
    ASSERT_TRUE(s.button.BindOperation(ops, "OnButton", s.button.Object().Name()));

    s.ui.Tap(ScreenAt({30, 10}));
    s.w.RunFrames(1);
    EXPECT_EQ(ops.calls, (std::vector<std::string>{"Pause", "OnButton lv1"}));
    EXPECT_EQ(order, (std::vector<std::string>{"listener 2"}));
}

TEST(Button, BindingAMissingOperationFailsAndAGoneTargetIsSkipped) {
    ButtonScene s;
    auto capture = std::make_shared<CaptureSink>();
    Debug::AddSink(capture);
    auto& holder = s.w.Spawn("Menu");
    auto& ops = holder.Add<PanelOps>();
    EXPECT_FALSE(s.button.BindOperation(ops, "Resume"));
    EXPECT_TRUE(capture->Contains("Button: lv1 cannot bind PanelOps without an operation Resume"));
    ASSERT_TRUE(s.button.BindOperation(ops, "Pause"));

    s.w.Destroy(holder);
    s.w.RunFrames(1);
    // Clicks directly, without a pointer. The binding to the destroyed object is skipped with a
    // log line, and the counting listener must still run.
    s.button.Click();
    EXPECT_TRUE(capture->Contains("Button: lv1 skipped Pause of Menu, which is gone"));
    EXPECT_EQ(s.clicks, 1);
    Debug::RemoveSink(capture);
}

TEST(Button, ListenersCanBeRemoved) {
    ButtonScene s;
    int other = 0;
    auto id = s.button.AddListener([&] { ++other; });
    s.button.Click();
    s.button.RemoveListener(id);
    s.button.Click();
    EXPECT_EQ(other, 1);
    EXPECT_EQ(s.clicks, 2);
    // The one left is the counter from MakeButton, which heard both clicks.
    EXPECT_EQ(s.button.ListenerCount(), 1u);
}

struct PressCase {
    const char* name;
    Vec2 down, up;
    bool interactable;
    int clicks;
};
class ButtonPress : public testing::TestWithParam<PressCase> {};

// Press and release use the same pointer id with a frame between them, so each is handled in its
// own frame and the button has to remember the press.
TEST_P(ButtonPress, ClicksOnlyWhenDownAndUpOnTheInteractableButton) {
    ButtonScene s;
    s.button.interactable = GetParam().interactable;
    s.ui.PointerDown(1, GetParam().down);
    s.w.RunFrames(1);
    s.ui.PointerUp(1, GetParam().up);
    s.w.RunFrames(1);
    EXPECT_EQ(s.clicks, GetParam().clicks);
}

// The button spans 50 to either side and 20 up and down, so a release at (40, 15) is still on it
// although the pointer moved, while x = 200 is well outside.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonPress,
                         testing::Values(PressCase{"DownAndUpOnIt", ScreenAt({0, 0}), ScreenAt({40, 15}), true, 1},
                                         PressCase{"UpElsewhere", ScreenAt({0, 0}), ScreenAt({200, 0}), true, 0},
                                         PressCase{"DownElsewhere", ScreenAt({200, 0}), ScreenAt({0, 0}), true, 0},
                                         PressCase{"NotInteractable", ScreenAt({0, 0}), ScreenAt({0, 0}), false, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Button, LabelOnTheButtonPassesItsPressesOn) {
    ButtonScene s;
    // The label covers the middle of the button, so the tap lands on the child and has to reach
    // its parent to count.
    MakeBox(s.w, s.button.Object(), "Label", {0, 0}, {80, 30});
    s.ui.Tap(ScreenAt({0, 0}));
    s.w.RunFrames(1);
    EXPECT_EQ(s.clicks, 1);
}

TEST(Button, ShowsThePressedPictureWhileHeldAndTheDisabledOneWhileNotInteractable) {
    ButtonScene s;
    auto* img = s.button.Object().Get<Image>();
    img->sprite = Sprite::FromPixels("normal", 100, 40, std::vector<uint8_t>(100 * 40 * 4, 255));
    s.button.spriteState.pressedSprite = Sprite::FromPixels("pressed", 100, 40, std::vector<uint8_t>(100 * 40 * 4, 255));
    s.button.spriteState.disabledSprite = Sprite::FromPixels("grey", 100, 40, std::vector<uint8_t>(100 * 40 * 4, 255));

    s.ui.PointerDown(3, ScreenAt({0, 0}));
    s.w.RunFrames(1);
    EXPECT_TRUE(s.button.IsPressed());
    EXPECT_EQ(img->ActiveSpriteName(), "pressed");
    s.ui.PointerUp(3, ScreenAt({0, 0}));
    s.w.RunFrames(1);
    EXPECT_EQ(img->ActiveSpriteName(), "normal");

    s.button.interactable = false;
    s.w.RunFrames(1);
    EXPECT_EQ(img->ActiveSpriteName(), "grey");
    s.button.interactable = true;
    s.w.RunFrames(1);
    EXPECT_EQ(img->ActiveSpriteName(), "normal");
    // The pressed and disabled pictures only stand in for display; the image's own sprite was
    // never overwritten, which is how it can return to normal.
    EXPECT_EQ(img->SpriteName(), "normal");
}

TEST(Button, DraggingTheStripItSitsOnMovesTheStripInsteadOfClicking) {
    ButtonScene s;
    auto& strip = MakeBox(s.w, s.canvas, "skinViewBg", {0, -200}, {2000, 200});
    strip.Add<DragStrip>();
    int skinClicks = 0;
    MakeButton(s.w, strip, "buyskin1Button", {0, 0}, {150, 150}, skinClicks);

    s.ui.PointerDown(0, ScreenAt({0, -200}));
    s.ui.PointerMove(0, ScreenAt({5, -200}));      // under the drag threshold: still a press
    s.w.RunFrames(1);
    EXPECT_EQ(strip.LocalPosition().x, 0);
    s.ui.PointerMove(0, ScreenAt({120, -210}));
    s.ui.PointerUp(0, ScreenAt({120, -210}));
    s.w.RunFrames(1);
    // The strip follows the whole way from the press point, including the first 5 units before the
    // drag began. The pointer's 10 units of vertical travel are ignored, so y stays at -200.
    EXPECT_FLOAT_EQ(strip.LocalPosition().x, 120);
    EXPECT_FLOAT_EQ(strip.LocalPosition().y, -200);
    EXPECT_EQ(skinClicks, 0);

    // A short tap still buys.
    s.ui.Tap(ScreenAt({120, -200}));
    // The button moved along with its strip, which is why the tap is aimed at x = 120. A finished
    // drag must not swallow this later click.
    s.w.RunFrames(1);
    EXPECT_EQ(skinClicks, 1);
}

}  // namespace
}  // namespace prowl
