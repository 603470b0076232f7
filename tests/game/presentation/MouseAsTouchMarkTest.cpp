// The mouse-as-touch row marks the choice that holds, however the setting was changed.
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/presentation/MouseAsTouchMark.h"

namespace prowl::test {
namespace {

// Builds the two buttons and one mark, then switches the setting in the control kit itself, never
// through a button. After a frame the mark must have recoloured both images.
TEST(MouseAsTouchMark, TheButtonOfTheSettingInForceTakesTheChosenColour) {
    World w;
    const Color chosen = Color::Rgb(240, 150, 40), other = Color::Rgb(70, 140, 200);
    Image& on = w.Spawn("SetCompatibility").Add<Image>();
    Image& off = w.Spawn("UICompatibility_SetCompatibility").Add<Image>();
    w.Spawn("MouseAsTouch").Add<MouseAsTouchMark>([&](MouseAsTouchMark& m) {
        m.onButton = on;
        m.offButton = off;
        m.chosen = chosen;
        m.other = other;
    });
    // The second pass starts from the first one's colours, so it also shows that the formerly
    // chosen button is set back.
    for (bool setting : {true, false}) {
        w.Service<Input>().Kit().SetMouseAsTouch(setting);
        w.RunFrames(1, 1.0f / 60);
        EXPECT_EQ(on.color, setting ? chosen : other);
        EXPECT_EQ(off.color, setting ? other : chosen);
    }
}

}  // namespace
}  // namespace prowl::test
