// KitClick: the kit button clicks the HUD button, but only while a finger could tap it.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/UiFixture.h"
#include "game/player/KitClick.h"

namespace prowl::test {
namespace {

TEST(KitClick, ClicksOnThePressOnlyWhileTheButtonCanBeTapped) {
    World w;
    GameObject& canvas = MakeCanvas(w, "HUD");
    int clicks = 0;
    Button& howl = MakeButton(w, canvas, "HowlBt", {0, 0}, {80, 80}, clicks);
    howl.Object().Add<KitClick>([](KitClick& k) { k.kitButton = "howlButton"; });
    ControlKit& kit = w.Service<Input>().Kit();
    kit.Hold("howlButton");
    w.RunFrames(5);
    EXPECT_EQ(clicks, 1) << "once per press, not per frame held";
    kit.Release("howlButton");
    w.RunFrames(1);

    MakeBox(w, canvas, "PauseBG", {0, 0}, {1280, 720});   // a panel over the HUD
    kit.Hold("howlButton");
    w.RunFrames(2);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace prowl::test
