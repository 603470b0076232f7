// Clipping: a masked panel's children show and take pointers only inside its rectangle.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/DragStrip.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiFixture.h"

namespace prowl {
namespace {

using test::MakeBox;
using test::MakeButton;
using test::MakeCanvas;
using test::ScreenAt;

bool Drawn(World& w, const GameObject& o) {
    auto list = w.Service<UISystem>().DrawList();
    return std::any_of(list.begin(), list.end(), [&](const UIDrawItem& i) { return i.object == &o; });
}

// A 200 × 100 window at the canvas's centre over a background button; inside it a dragged
// strip of three 80 × 80 skins at -150, 0 and 120.
struct SkinWindow {
    World w;
    int behind = 0, left = 0, middle = 0, right = 0;
    GameObject& canvas = MakeCanvas(w, "Canvas");
    Button& background = MakeButton(w, canvas, "Background", {0, 0}, {600, 400}, behind);
    GameObject& window = MakeBox(w, canvas, "Window", {0, 0}, {200, 100});
    GameObject& strip = w.Spawn("Strip", &window);
    Button& leftSkin = MakeButton(w, strip, "Skin1", {-150, 0}, {80, 80}, left);
    Button& middleSkin = MakeButton(w, strip, "Skin2", {0, 0}, {80, 80}, middle);
    Button& rightSkin = MakeButton(w, strip, "Skin3", {120, 0}, {80, 80}, right);

    SkinWindow() {
        window.Get<Image>()->raycastTarget = false;
        window.Add<RectMask>();
        strip.Add<DragStrip>();
        w.RunFrames(1);
    }
    void Tap(Vec2 offset) {
        w.Service<UISystem>().Tap(ScreenAt(offset));
        w.RunFrames(1);
    }
};

TEST(RectMask, ChildrenOutsideTheWindowAreNotDrawnAndNotHit) {
    SkinWindow s;
    EXPECT_TRUE(Drawn(s.w, s.middleSkin.Object()));
    EXPECT_TRUE(Drawn(s.w, s.rightSkin.Object()));  // 80..160 reaches into the window's 100
    EXPECT_FALSE(Drawn(s.w, s.leftSkin.Object()));
    auto list = s.w.Service<UISystem>().DrawList();
    auto right = std::find_if(list.begin(), list.end(), [&](auto& i) { return i.object == &s.rightSkin.Object(); });
    ASSERT_NE(right, list.end());
    ASSERT_TRUE(right->clip);
    EXPECT_EQ(right->clip->max, ScreenAt({100, 50}));

    s.Tap({90, 0});   // the visible sliver of the right skin
    s.Tap({130, 0});  // the hidden part of it: the background takes the tap
    s.Tap({-150, 0}); // the hidden left skin
    EXPECT_EQ(s.right, 1);
    EXPECT_EQ(s.left, 0);
    EXPECT_EQ(s.behind, 2);
    EXPECT_FALSE(s.w.Service<UISystem>().IsHittable(&s.leftSkin.Object()));
}

TEST(RectMask, DraggingTheStripBringsASkinIntoTheWindow) {
    SkinWindow s;
    auto& ui = s.w.Service<UISystem>();
    ui.PointerDown(0, ScreenAt({0, 0}));
    s.w.RunFrames(1);
    ui.PointerMove(0, ScreenAt({75, 0}));
    s.w.RunFrames(1);
    ui.PointerUp(0, ScreenAt({150, 0}));
    s.w.RunFrames(1);
    EXPECT_EQ(s.middle, 0);  // a drag is not a press
    EXPECT_TRUE(Drawn(s.w, s.leftSkin.Object()));
    EXPECT_FALSE(Drawn(s.w, s.rightSkin.Object()));
    s.Tap({0, 0});
    EXPECT_EQ(s.left, 1);
}

TEST(RectMask, NestedMasksClipToTheirOverlapAndADisabledMaskClipsNothing) {
    SkinWindow s;
    GameObject& inner = MakeBox(s.w, s.window, "Inner", {80, 0}, {100, 100});
    inner.Get<Image>()->raycastTarget = false;
    inner.Add<RectMask>();
    int clicks = 0;
    MakeButton(s.w, inner, "Deep", {0, 0}, {100, 100}, clicks);
    s.w.RunFrames(1);
    s.Tap({95, 0});   // in both windows
    s.Tap({120, 0});  // in the inner one only
    EXPECT_EQ(clicks, 1);

    s.window.Get<RectMask>()->SetEnabled(false);
    s.Tap({120, 0});
    s.Tap({-150, 0});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(s.left, 1);
}

}  // namespace
}  // namespace prowl
