// Pointer routing: down and up hooks of the behaviours on the element, bubbling, capture, frame step.
#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"

namespace prowl {
namespace {

using test::MakeBox;
using test::MakeCanvas;
using test::PointerTrace;
using test::ScreenAt;

using Lines = std::vector<std::string>;

// Sends pointer events to the UISystem and compares the lines that PointerTrace components write
// when their hooks run. PointerDown, PointerMove and PointerUp only take effect in the next
// RunFrames, so a test can send several before one frame and have them handled in order. The
// element that takes a press keeps that pointer until the release. All traces of a scene write
// into the same list, so it also shows the order between elements.
struct TraceScene {
    World w;
    Lines lines;
    // Members are initialised in the order they are declared, so the World has to come before the
    // objects made in it, and the canvas before the box.
    GameObject& canvas = MakeCanvas(w, "C");
    GameObject& drink = MakeBox(w, canvas, "drinkButton", {0, 0}, {100, 100});
    UISystem& ui = w.Service<UISystem>();
    TraceScene() { drink.Add<PointerTrace>([&](PointerTrace& t) { t.lines = &lines; }); }
};

TEST(PointerRouting, DownAndUpHooksReachTheBehaviourOnTheElement) {
    TraceScene s;
    s.ui.PointerDown(4, ScreenAt({10, 10}));
    s.w.RunFrames(1);
    // The pointer stays down over frames that bring no event for it; only the release ends it.
    EXPECT_TRUE(s.ui.IsPointerDown(4));
    s.w.RunFrames(3);
    // The release is at another point than the press but still within the box's 50 units from the
    // centre, so it counts as a click.
    s.ui.PointerUp(4, ScreenAt({-10, 0}));
    s.w.RunFrames(1);
    EXPECT_EQ(s.lines, (Lines{"drinkButton.down 4", "drinkButton.up 4 click"}));
    EXPECT_FALSE(s.ui.IsPointerDown(4));
}

TEST(PointerRouting, UpGoesToThePressedElementWhereverThePointerIs) {
    TraceScene s;
    MakeBox(s.w, s.canvas, "Other", {300, 0}, {100, 100});
    s.ui.PointerDown(1, ScreenAt({0, 0}));
    s.ui.PointerMove(1, ScreenAt({300, 0}));
    s.ui.PointerUp(1, ScreenAt({300, 0}));
    s.w.RunFrames(1);
    // The release at x = 300 lies over Other, yet the pressed element hears it. It is told
    // noclick, because the pointer is no longer over it.
    EXPECT_EQ(s.lines, (Lines{"drinkButton.down 1", "drinkButton.up 1 noclick"}));
}

TEST(PointerRouting, PressesBubbleToTheNearestAncestorWithHooks) {
    TraceScene s;
    // The icon covers the tapped point but has no hooks yet, so the press goes up to drinkButton.
    auto& icon = MakeBox(s.w, s.drink, "Icon", {0, 0}, {40, 40});
    s.ui.Tap(ScreenAt({0, 0}));
    s.w.RunFrames(1);
    EXPECT_EQ(s.lines, (Lines{"drinkButton.down 0", "drinkButton.up 0 click"}));

    s.lines.clear();
    // With hooks of its own the icon takes the press, and drinkButton hears nothing: bubbling
    // stops at the first handler.
    icon.Add<PointerTrace>([&](PointerTrace& t) { t.lines = &s.lines; });
    s.ui.Tap(ScreenAt({0, 0}));
    s.w.RunFrames(1);
    EXPECT_EQ(s.lines, (Lines{"Icon.down 0", "Icon.up 0 click"}));

    // A disabled handler is skipped on the way up.
    s.lines.clear();
    icon.Get<PointerTrace>()->SetEnabled(false);
    s.ui.Tap(ScreenAt({0, 0}));
    s.w.RunFrames(1);
    EXPECT_EQ(s.lines, (Lines{"drinkButton.down 0", "drinkButton.up 0 click"}));
}

TEST(PointerRouting, AnElementDeactivatedWhileHeldGetsNoUp) {
    TraceScene s;
    s.ui.PointerDown(2, ScreenAt({0, 0}));
    s.w.RunFrames(1);
    // The press was routed a frame earlier, so the element is holding pointer 2 when it goes
    // inactive.
    s.drink.SetActive(false);
    s.ui.PointerUp(2, ScreenAt({0, 0}));
    s.w.RunFrames(1);
    s.w.Destroy(s.drink);
    // The same pointer is used again after the element is destroyed. The old hold must not reach
    // the destroyed object, so the list keeps its single line.
    s.ui.PointerDown(2, ScreenAt({0, 0}));
    s.ui.PointerUp(2, ScreenAt({0, 0}));
    s.w.RunFrames(2);
    EXPECT_EQ(s.lines, (Lines{"drinkButton.down 2"}));
}

TEST(PointerRouting, SeveralPointersAreRoutedOnTheirOwn) {
    TraceScene s;
    auto& other = MakeBox(s.w, s.canvas, "runButton", {300, 0}, {100, 100});
    other.Add<PointerTrace>([&](PointerTrace& t) { t.lines = &s.lines; });
    s.ui.PointerDown(1, ScreenAt({0, 0}));
    s.ui.PointerDown(2, ScreenAt({300, 0}));
    // Both pointers are down at once, and each release has to find the element that its own id
    // pressed.
    s.ui.PointerUp(1, ScreenAt({0, 0}));
    s.ui.PointerUp(2, ScreenAt({300, 0}));
    s.w.RunFrames(1);
    EXPECT_EQ(s.lines, (Lines{"drinkButton.down 1", "runButton.down 2", "drinkButton.up 1 click", "runButton.up 2 click"}));
}

/// Records the frame step in which it hears about pointers.
class StepTrace : public Behaviour {
    PROWL_COMPONENT(StepTrace, Behaviour)
public:
    Lines* lines = nullptr;
    void Start() override { lines->push_back("Start"); }
    void Update() override { lines->push_back("Update"); }
    void OnPointerDown(const PointerEvent&) override { lines->push_back("PointerDown"); }
};

TEST(PointerRouting, PointersAreRoutedAfterStartAndBeforeUpdate) {
    TraceScene s;
    // StepTrace joins PointerTrace on the same object, so both hear the press, in the order they
    // were added.
    s.drink.Add<StepTrace>([&](StepTrace& t) { t.lines = &s.lines; });
    s.ui.PointerDown(0, ScreenAt({0, 0}));
    s.w.RunFrames(1);
    // The press was sent before the new component had started, yet Start comes first: a hook can
    // rely on what Start has set up.
    EXPECT_EQ(s.lines, (Lines{"Start", "drinkButton.down 0", "PointerDown", "Update"}));
}

TEST(PointerRouting, ASecondDownOfAHeldPointerIsIgnored) {
    TraceScene s;
    s.ui.PointerDown(0, ScreenAt({0, 0}));
    // No release came between the two, so the second press is dropped and the first hold goes on.
    s.ui.PointerDown(0, ScreenAt({0, 0}));
    s.w.RunFrames(1);
    EXPECT_EQ(s.lines, (Lines{"drinkButton.down 0"}));
}

}  // namespace
}  // namespace prowl
