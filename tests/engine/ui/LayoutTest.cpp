// Layout of UI elements on the screen: canvas scaling, anchors, pivot, size, scale and rotation.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/UiFixture.h"

namespace prowl {
namespace {

using test::MakeBox;
using test::MakeCanvas;

// Checks where the layout puts elements on the screen, in pixels with y growing upward from the
// bottom edge. The tests set anchors, pivot, size, scale or rotation on boxes under a canvas, then
// compare ScreenRectOf with corners worked out by hand. The screen starts at 1280 × 720, which is
// also the canvas's reference size, so one canvas unit is one pixel and the centre is (640, 360)
// until a test resizes it. Results are read straight after a change, without running a frame.
void ExpectRect(const std::optional<ScreenRect>& r, Vec2 min, Vec2 max) {
    // ASSERT_TRUE returns from this helper before the empty optional is dereferenced. It leaves
    // only the helper, so the calling test goes on.
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->min.x, min.x, 1e-3f);
    EXPECT_NEAR(r->min.y, min.y, 1e-3f);
    EXPECT_NEAR(r->max.x, max.x, 1e-3f);
    EXPECT_NEAR(r->max.y, max.y, 1e-3f);
}

// A screen size and the scale expected for it; match 0 follows the width alone, 1 the height
// alone, and values between blend the two.
struct ScaleCase {
    const char* name;
    Vec2 screen;
    float match;
    float expected;
};
class CanvasScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, FollowsTheScreenFromTheReferenceResolution) {
    World w;
    auto* canvas = MakeCanvas(w, "C").Get<Canvas>();
    canvas->matchWidthOrHeight = GetParam().match;
    // The screen is passed in, so the scale is computed for it without resizing the UISystem.
    EXPECT_NEAR(canvas->ScaleFactor(GetParam().screen), GetParam().expected, 1e-4f);
}

// At 1920 × 720 the width ratio is 1920 / 1280 = 1.5 and the height ratio is 1. Halfway between
// them the result is 1.5^0.5 × 1^0.5, about 1.225, and not the plain average of 1.25.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         testing::Values(ScaleCase{"Reference", {1280, 720}, 0.5f, 1},
                                         ScaleCase{"Double", {2560, 1440}, 0.5f, 2},
                                         ScaleCase{"Half", {640, 360}, 0.5f, 0.5f},
                                         ScaleCase{"WideByWidth", {1920, 720}, 0, 1.5f},
                                         ScaleCase{"WideByHeight", {1920, 720}, 1, 1},
                                         ScaleCase{"WideBlended", {1920, 720}, 0.5f, std::sqrt(1.5f)}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(UILayout, PinnedElementSitsAtItsAnchoredPositionAroundItsPivot) {
    World w;
    auto& canvas = MakeCanvas(w, "C");
    auto& box = MakeBox(w, canvas, "Box", {100, -50}, {200, 100});
    auto& ui = w.Service<UISystem>();
    // The pivot point is (640 + 100, 360 - 50) = (740, 310). The pivot starts in the middle, so
    // the box reaches 100 to each side and 50 up and down.
    ExpectRect(ui.ScreenRectOf(box), {640, 260}, {840, 360});

    // The pivot point stays at (740, 310) but is now the lower left corner, so the box moves right
    // and up by half its size.
    box.Get<RectTransform>()->pivot = {0, 0};
    ExpectRect(ui.ScreenRectOf(box), {740, 310}, {940, 410});

    // The anchored position is the object's local position.
    box.Get<RectTransform>()->SetAnchoredPosition({0, 0});
    EXPECT_EQ(box.LocalPosition(), (Vec3{0, 0, 0}));
    ExpectRect(ui.ScreenRectOf(box), {640, 360}, {840, 460});
}

TEST(UILayout, CornerAnchorsFollowTheScreenEdges) {
    World w;
    auto& canvas = MakeCanvas(w, "C");
    auto& box = MakeBox(w, canvas, "TopRight", {-10, -10}, {50, 40});
    auto* rt = box.Get<RectTransform>();
    // Anchors and pivot all in the top right corner measure the offset from there: the box's
    // corner is at (1280 - 10, 720 - 10) = (1270, 710).
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
    auto& ui = w.Service<UISystem>();
    ExpectRect(ui.ScreenRectOf(box), {1220, 670}, {1270, 710});

    // A wider window at the same height keeps the element at the right edge; height matching
    // keeps one unit one pixel.
    canvas.Get<Canvas>()->matchWidthOrHeight = 1;
    ui.SetScreenSize({1920, 720});
    ExpectRect(ui.ScreenRectOf(box), {1860, 670}, {1910, 710});
}

TEST(UILayout, ScaledScreenScalesElements) {
    World w;
    auto& canvas = MakeCanvas(w, "C");
    auto& box = MakeBox(w, canvas, "Box", {100, -50}, {200, 100});
    auto& ui = w.Service<UISystem>();
    // Both ratios are 2, so offset and size double: the centre is (1280 + 200, 720 - 100) = (1480,
    // 620), with 200 to each side and 100 up and down.
    ui.SetScreenSize({2560, 1440});
    ExpectRect(ui.ScreenRectOf(box), {1280, 520}, {1680, 720});
    // Size stays in canvas units and does not take part in the screen's scaling.
    EXPECT_EQ(box.Get<RectTransform>()->Size(), (Vec2{200, 100}));
}

TEST(UILayout, StretchedElementTakesItsParentsSizePlusDelta) {
    World w;
    auto& canvas = MakeCanvas(w, "C");
    auto& panel = MakeBox(w, canvas, "Panel", {0, 0}, {400, 200});
    // The negative size becomes meaningful once the anchors below are stretched: it is then added
    // to the parent's size, giving 400 - 20 by 200 - 20.
    auto& fill = MakeBox(w, panel, "Fill", {0, 0}, {-20, -20});
    auto* rt = fill.Get<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    EXPECT_EQ(rt->Size(), (Vec2{380, 180}));
    ExpectRect(w.Service<UISystem>().ScreenRectOf(fill), {450, 270}, {830, 450});

    // A child without a RectTransform fills its parent.
    auto& plain = w.Spawn("Plain", &panel);
    ExpectRect(w.Service<UISystem>().ScreenRectOf(plain), {440, 260}, {840, 460});
}

TEST(UILayout, ParentScaleAndRotationCarryToChildren) {
    World w;
    auto& canvas = MakeCanvas(w, "C");
    auto& panel = MakeBox(w, canvas, "Panel", {0, 0}, {400, 200});
    auto& child = MakeBox(w, panel, "Child", {50, 0}, {20, 10});
    auto& ui = w.Service<UISystem>();
    // The parent's scale acts on the child's offset as well as its size: 50 becomes 100 and 20 ×
    // 10 becomes 40 × 20, around (740, 360).
    panel.SetLocalScale(2);
    ExpectRect(ui.ScreenRectOf(child), {720, 350}, {760, 370});

    // Back to scale 1, so that the next numbers come from the rotation alone.
    panel.SetLocalScale(1);
    panel.SetLocalRotation(Quat::AngleAxis(90, Vec3::Forward()));
    // The quarter turn takes the offset (50, 0) to (0, 50), so the centre is (640, 410), and the
    // 20 × 10 child now measures 10 × 20 on the screen.
    ExpectRect(ui.ScreenRectOf(child), {635, 400}, {645, 420});
    EXPECT_NEAR(ui.ScreenCenterOf(child)->y, 410, 1e-3f);
}

TEST(UILayout, ObjectsOutsideCanvasesHaveNoScreenPlace) {
    World w;
    auto& loose = w.Spawn("Loose");
    loose.Add<RectTransform>();
    auto& ui = w.Service<UISystem>();
    // A RectTransform is not enough for a place on the screen; there has to be a canvas above it.
    // Size still answers, with the 100 × 100 the component starts with.
    EXPECT_FALSE(ui.ScreenRectOf(loose).has_value());
    EXPECT_FALSE(ui.ScreenCenterOf(loose).has_value());
    EXPECT_EQ(loose.Get<RectTransform>()->Size(), (Vec2{100, 100}));
}

TEST(UILayout, RefusesANonPositiveScreenSize) {
    World w;
    auto& ui = w.Service<UISystem>();
    // One bad side refuses the whole size, and the previous one stays in force.
    ui.SetScreenSize({0, 720});
    EXPECT_EQ(ui.ScreenSize(), (Vec2{1280, 720}));
}

}  // namespace
}  // namespace prowl
