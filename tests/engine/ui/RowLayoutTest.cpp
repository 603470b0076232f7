// RowLayout: children side by side from the left edge; inactive and departing ones take no room.
#include "engine/ui/RowLayout.h"

#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"

namespace prowl {
namespace {

using test::MakeBox;
using test::MakeCanvas;

// Checks that a RowLayout places its active children one after another, first from the left edge
// and then from the right, each centred on the row's height. Positions are set while a frame runs,
// so every change to the children is followed by RunFrames(1) before the screen rectangles are
// read.
TEST(RowLayout, LinesActiveChildrenUpFromTheLeftEdge) {
    World w;
    GameObject& canvas = MakeCanvas(w, "C");
    GameObject& row = MakeBox(w, canvas, "Row", {0, 0}, {400, 100});   // screen x 440..840
    row.Add<RowLayout>([](RowLayout& r) { r.spacing = 10; });
    GameObject& a = MakeBox(w, row, "A", {0, 0}, {80, 80});
    GameObject& hidden = MakeBox(w, row, "Hidden", {0, 0}, {50, 50});
    GameObject& b = MakeBox(w, row, "B", {0, 0}, {60, 40});
    hidden.SetActive(false);
    w.RunFrames(1);
    UISystem& ui = w.Service<UISystem>();
    // The row is centred on y = 360, so the 80 high child starts at 360 - 40 = 320.
    EXPECT_EQ(ui.ScreenRectOf(a)->min, (Vec2{440, 320}));
    // 440 + 80 + 10 = 530; the hidden child takes neither its width nor a gap, or B would start at
    // 590.
    EXPECT_EQ(ui.ScreenRectOf(b)->min, (Vec2{530, 340}));

    w.Destroy(a);
    w.RunFrames(1);
    EXPECT_EQ(ui.ScreenRectOf(b)->min, (Vec2{440, 340})) << "a child that goes leaves its place to the next";
}

TEST(RowLayout, FromTheRightEdgeGoesLeftward) {
    World w;
    GameObject& canvas = MakeCanvas(w, "C");
    GameObject& row = MakeBox(w, canvas, "Row", {0, 0}, {400, 100});   // screen x 440..840
    row.Add<RowLayout>([](RowLayout& r) {
        r.spacing = 10;
        r.fromRight = true;
    });
    GameObject& a = MakeBox(w, row, "A", {0, 0}, {80, 80});
    GameObject& b = MakeBox(w, row, "B", {0, 0}, {60, 40});
    w.RunFrames(1);
    UISystem& ui = w.Service<UISystem>();
    // The first child touches the right edge at 840, and its top is 360 + 40 = 400.
    EXPECT_EQ(ui.ScreenRectOf(a)->max, (Vec2{840, 400}));
    // 840 - 80 - 10 = 750: the order of the children stays, only the direction turns round.
    EXPECT_EQ(ui.ScreenRectOf(b)->max, (Vec2{750, 380}));
}

}  // namespace
}  // namespace prowl
