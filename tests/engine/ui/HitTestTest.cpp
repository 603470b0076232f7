// Hit testing: which element a tap lands on, and which elements cannot be hit.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/UiFixture.h"

namespace prowl {
namespace {

using test::MakeBox;
using test::MakeButton;
using test::MakeCanvas;
using test::ScreenAt;

// Builds small scenes in a fresh World and asks the UISystem which element lies under a point.
// Some tests tap and count button clicks; these need RunFrames(1) after each tap, because a tap is
// routed during a frame. Others call HitTest or IsHittable directly, and those answers follow a
// change to an object at once, with no frame in between. Points come from ScreenAt, which takes an
// offset from the screen centre, where the boxes here are also placed.
TEST(UIHitTest, TopmostOfTwoOverlappingCanvasesGetsTheTap) {
    World w;
    int front = 0, back = 0;
    // The higher order wins even though it was created first.
    auto& high = MakeCanvas(w, "High", 5);
    auto& low = MakeCanvas(w, "Low", 1);
    MakeButton(w, high, "FrontButton", {0, 0}, {100, 100}, front);
    MakeButton(w, low, "BackButton", {20, 0}, {100, 100}, back);
    auto& ui = w.Service<UISystem>();

    // FrontButton spans x -50..50 and BackButton -30..70, so x = 10 lies in both and only the
    // canvas order can decide between them.
    ui.Tap(ScreenAt({10, 0}));
    w.RunFrames(1);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);

    // Order 9 now beats High's 5. Changing it after a tap has already been routed checks that the
    // order is not fixed when the canvas is made. The front count has to stay at 1, since a tap
    // goes to one button and not to both.
    low.Get<Canvas>()->sortingOrder = 9;
    ui.Tap(ScreenAt({10, 0}));
    w.RunFrames(1);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);
}

TEST(UIHitTest, LaterSiblingIsOnTopAndEqualCanvasOrdersGoByCreation) {
    World w;
    auto& first = MakeCanvas(w, "First");
    auto& a = MakeBox(w, first, "A", {0, 0}, {100, 100});
    auto& b = MakeBox(w, first, "B", {0, 0}, {100, 100});
    auto& ui = w.Service<UISystem>();
    EXPECT_EQ(ui.HitTest(ScreenAt({0, 0})), &b);
    // A and B cover the same square, so taking B away must uncover A rather than leave a hole.
    b.SetActive(false);
    EXPECT_EQ(ui.HitTest(ScreenAt({0, 0})), &a);

    // Neither canvas is given an order, so they are equal and the one created later lies on top.
    auto& second = MakeCanvas(w, "Second");
    auto& c = MakeBox(w, second, "C", {0, 0}, {10, 10});
    EXPECT_EQ(ui.HitTest(ScreenAt({0, 0})), &c);
    // C reaches only 5 units from the centre, so x = 30 falls through to A on the canvas below. x
    // = 80 is beyond A's edge at 50 as well, and a miss gives null.
    EXPECT_EQ(ui.HitTest(ScreenAt({30, 0})), &a);
    EXPECT_EQ(ui.HitTest(ScreenAt({80, 0})), nullptr);
}

// One way to hide an element: the change is applied to a visible panel and box, and hit tells
// whether the box can still be reached afterwards.
struct HiddenCase {
    const char* name;
    std::function<void(GameObject& panel, GameObject& box)> change;
    bool hit;
};
class UIHitRules : public testing::TestWithParam<HiddenCase> {};

TEST_P(UIHitRules, OnlyVisibleTargetsAreHit) {
    World w;
    auto& canvas = MakeCanvas(w, "C");
    // The panel is a plain object between canvas and box, so that a case can hide the box through
    // an ancestor without touching the box itself.
    auto& panel = w.Spawn("Panel", &canvas);
    auto& box = MakeBox(w, panel, "Box", {0, 0}, {80, 80});
    GetParam().change(panel, box);
    auto& ui = w.Service<UISystem>();
    // Comparing with the box first gives a bool, so one line serves both outcomes. HitTest and
    // IsHittable have to agree in each case.
    EXPECT_EQ(ui.HitTest(ScreenAt({0, 0})) == &box, GetParam().hit);
    EXPECT_EQ(ui.IsHittable(&box), GetParam().hit);
}

// Shown is the control: without it, the false cases would also pass if the box were never
// reachable at all. ZeroWidth keeps a height of 80, so one collapsed side is enough to hide an
// element. In CanvasDisabled the panel's parent is the canvas itself, while NestedCanvasDisabled
// puts a disabled canvas on the panel and leaves the outer one enabled.
INSTANTIATE_TEST_SUITE_P(
    Cases, UIHitRules,
    testing::Values(
        HiddenCase{"Shown", [](GameObject&, GameObject&) {}, true},
        HiddenCase{"Inactive", [](GameObject&, GameObject& b) { b.SetActive(false); }, false},
        HiddenCase{"ParentInactive", [](GameObject& p, GameObject&) { p.SetActive(false); }, false},
        HiddenCase{"ZeroSize", [](GameObject&, GameObject& b) { b.Get<RectTransform>()->sizeDelta = {0, 0}; }, false},
        HiddenCase{"ZeroWidth", [](GameObject&, GameObject& b) { b.Get<RectTransform>()->sizeDelta = {0, 80}; }, false},
        HiddenCase{"ZeroScale", [](GameObject&, GameObject& b) { b.SetLocalScale(0); }, false},
        HiddenCase{"ParentZeroScale", [](GameObject& p, GameObject&) { p.SetLocalScale(0); }, false},
        HiddenCase{"ImageDisabled", [](GameObject&, GameObject& b) { b.Get<Image>()->SetEnabled(false); }, false},
        HiddenCase{"NotARaycastTarget", [](GameObject&, GameObject& b) { b.Get<Image>()->raycastTarget = false; }, false},
        HiddenCase{"CanvasDisabled",
                   [](GameObject& p, GameObject&) { p.Parent()->Get<Canvas>()->SetEnabled(false); }, false},
        HiddenCase{"NestedCanvasDisabled",
                   [](GameObject& p, GameObject&) { p.Add<Canvas>().SetEnabled(false); }, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(UIHitTest, PanelHiddenByScaleKeepsItsButtonsFromBeingClicked) {
    World w;
    auto& canvas = MakeCanvas(w, "C");
    auto& panel = MakeBox(w, canvas, "PausePanel", {0, 0}, {400, 300});
    int clicks = 0;
    MakeButton(w, panel, "Resume", {0, 0}, {120, 40}, clicks);
    auto& ui = w.Service<UISystem>();

    // Scale 0 leaves the panel and its button active, so the click must be stopped by the
    // collapsed shape and not by the active flag.
    panel.SetLocalScale(0);
    ui.Tap(ScreenAt({0, 0}));
    w.RunFrames(1);
    EXPECT_EQ(clicks, 0);

    // The same tap now counts, which shows that the earlier one missed because of the scale and
    // not because the button was badly set up.
    panel.SetLocalScale(1);
    ui.Tap(ScreenAt({0, 0}));
    w.RunFrames(1);
    EXPECT_EQ(clicks, 1);
}

TEST(UIHitTest, HittableMeansATapAtTheCentreLandsOnTheElementOrItsChildren) {
    World w;
    auto& canvas = MakeCanvas(w, "C");
    auto& button = MakeBox(w, canvas, "Button", {0, 0}, {100, 40});
    auto& label = MakeBox(w, button, "Label", {0, 0}, {90, 30});
    auto& ui = w.Service<UISystem>();
    EXPECT_EQ(ui.HitTest(ScreenAt({0, 0})), &label);
    // The label covers the button's centre and is what HitTest returns, yet the button counts as
    // hittable because the label is its child.
    EXPECT_TRUE(ui.IsHittable(&button));
    EXPECT_FALSE(ui.IsHittable(nullptr));

    // The cover is only 20 × 20 and leaves most of the 100 × 40 button free, but it lies over the
    // centre, the one point IsHittable tries.
    auto& cover = MakeBox(w, canvas, "Cover", {0, 0}, {20, 20});
    EXPECT_FALSE(ui.IsHittable(&button));
    // An image that is no raycast target lets the tap through to what lies below it. It stays off
    // to the end of the test, so the cover cannot be the answer to the last HitTest.
    cover.Get<Image>()->raycastTarget = false;
    EXPECT_TRUE(ui.IsHittable(&button));

    // A button hidden by its size cannot be hit through a child laid out inside it.
    label.Get<RectTransform>()->anchorMin = {0, 0};
    label.Get<RectTransform>()->anchorMax = {1, 1};
    // With anchors at the parent's corners, a delta of zero makes the label exactly as large as
    // the button, so it shrinks to nothing along with it on the next line.
    label.Get<RectTransform>()->sizeDelta = {0, 0};
    button.Get<RectTransform>()->sizeDelta = {0, 0};
    EXPECT_FALSE(ui.IsHittable(&button));
    EXPECT_EQ(ui.HitTest(ScreenAt({0, 0})), nullptr);
}

TEST(UIHitTest, RotatedElementIsHitInsideItsTurnedShape) {
    World w;
    auto& canvas = MakeCanvas(w, "C");
    auto& bar = MakeBox(w, canvas, "Bar", {0, 0}, {200, 20});
    bar.SetLocalRotation(Quat::AngleAxis(90, Vec3::Forward()));
    auto& ui = w.Service<UISystem>();
    // Turned by 90 degrees, the 200 × 20 bar spans x -10..10 and y -100..100. The point (0, 90) is
    // inside only after the turn and (90, 0) only before it, so a test against the unturned
    // rectangle would fail both checks.
    EXPECT_EQ(ui.HitTest(ScreenAt({0, 90})), &bar);
    EXPECT_EQ(ui.HitTest(ScreenAt({90, 0})), nullptr);
}

TEST(UIHitTest, NestedCanvasWithItsOwnOrderSortsAboveOtherCanvases) {
    World w;
    auto& menu = MakeCanvas(w, "Menu", 0);
    auto& overlay = MakeCanvas(w, "Overlay", 5);
    auto& shade = MakeBox(w, overlay, "Shade", {0, 0}, {400, 400});
    auto& popupRoot = w.Spawn("PopupRoot", &menu);
    auto& popup = MakeBox(w, popupRoot, "Popup", {0, 0}, {50, 50});
    auto& ui = w.Service<UISystem>();
    // PopupRoot still sorts with Menu at order 0, so the shade on the canvas with order 5 covers
    // the popup.
    EXPECT_EQ(ui.HitTest(ScreenAt({0, 0})), &shade);

    // The nested canvas sorts by its own 10 against Overlay's 5, although Menu, its parent canvas,
    // stays at 0.
    popupRoot.Add<Canvas>([](Canvas& c) {
        c.overrideSorting = true;
        c.sortingOrder = 10;
    });
    EXPECT_EQ(ui.HitTest(ScreenAt({0, 0})), &popup);
}

}  // namespace
}  // namespace prowl
