// Sliders: clamped values, whole numbers, change listeners and pointer control.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "engine/ui/UiFixture.h"

namespace prowl {
namespace {

using test::MakeBox;
using test::MakeCanvas;
using test::ScreenAt;

// Sets slider values from code and by pointer, and checks the stored value, the values listeners
// hear and the fill's anchors. The scene puts a Slider on a 200 × 20 box at the screen centre,
// links a child as its fill and records what the listener is given. Values set from code show at
// once, while pointer events need a frame to be routed.
struct SliderScene {
    World w;
    GameObject& canvas = MakeCanvas(w, "C");
    GameObject& box = MakeBox(w, canvas, "music", {0, 0}, {200, 20});
    GameObject& fill = w.Spawn("Fill", &box);
    Slider& slider = box.Add<Slider>();
    std::vector<float> heard;
    SliderScene() {
        fill.Add<RectTransform>();
        slider.fillRect = Ref<RectTransform>(fill.Get<RectTransform>());
        // The listener keeps a pointer to this scene, so the scene must stay where it was built.
        slider.AddListener([this](float v) { heard.push_back(v); });
    }
};

// A range, a rounding rule and one write; the range is set before the write, so the clamp uses the
// new limits.
struct ValueCase {
    const char* name;
    float min, max;
    bool whole;
    float written, read;
};
class SliderValue : public testing::TestWithParam<ValueCase> {};

TEST_P(SliderValue, StaysInItsRange) {
    SliderScene s;
    s.slider.minValue = GetParam().min;
    s.slider.maxValue = GetParam().max;
    s.slider.wholeNumbers = GetParam().whole;
    s.slider.SetValue(GetParam().written);
    EXPECT_FLOAT_EQ(s.slider.Value(), GetParam().read);
}

// Whole numbers are rounded and not cut off, so 42.6 reads 43. With the limits reversed, min 1 and
// max 0, a write of 2 ends at 1, the larger of the two.
INSTANTIATE_TEST_SUITE_P(Cases, SliderValue,
                         testing::Values(ValueCase{"Inside", 0, 1, false, 0.3f, 0.3f},
                                         ValueCase{"Above", 0, 1, false, 1.2f, 1},
                                         ValueCase{"Below", 0, 100, false, -5, 0},
                                         ValueCase{"WholePercent", 0, 100, true, 42.6f, 43},
                                         ValueCase{"ReversedRange", 1, 0, false, 2, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Slider, ListenersHearChangesOnly) {
    SliderScene s;
    s.slider.SetValue(0.5f);
    s.slider.SetValue(0.5f);
    // Clamped to 1, and the listener hears the stored 1 and not the 7. The repeated 0.5 above
    // changes nothing and is not heard.
    s.slider.SetValue(7);
    s.slider.SetValueWithoutNotify(0.2f);
    EXPECT_EQ(s.heard, (std::vector<float>{0.5f, 1}));
    EXPECT_FLOAT_EQ(s.slider.Value(), 0.2f);
    // The fill ends at the value's share of the range, and it moves even when the listeners are
    // not told.
    EXPECT_EQ(s.fill.Get<RectTransform>()->anchorMax, (Vec2{0.2f, 1}));
}

TEST(Slider, PointerPressAndDragSetTheValueFromTheirPlace) {
    SliderScene s;
    s.slider.maxValue = 10;
    auto& ui = s.w.Service<UISystem>();
    // The box runs from -100 to 100, so the press is 50 / 200 = 0.25 of the way, and 0.25 × 10 =
    // 2.5.
    ui.PointerDown(0, ScreenAt({-50, 0}));  // a quarter of the way along
    s.w.RunFrames(1);
    EXPECT_FLOAT_EQ(s.slider.Value(), 2.5f);
    // This point is beyond the right end and above the box. The slider holds the pointer since the
    // press, so it still follows and stops at its maximum.
    ui.PointerMove(0, ScreenAt({400, 30}));
    s.w.RunFrames(1);
    EXPECT_FLOAT_EQ(s.slider.Value(), 10);
    ui.PointerUp(0, ScreenAt({400, 30}));
    s.w.RunFrames(1);

    // A tap at the left end would set 0 if the slider still took pointers.
    s.slider.interactable = false;
    ui.Tap(ScreenAt({-100, 0}));
    s.w.RunFrames(1);
    EXPECT_FLOAT_EQ(s.slider.Value(), 10);
    EXPECT_EQ(s.heard, (std::vector<float>{2.5f, 10}));
}

}  // namespace
}  // namespace prowl
