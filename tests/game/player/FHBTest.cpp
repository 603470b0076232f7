// FHB: the revival-coin label follows the stored count.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/player/FHB.h"
#include "game/player/PlayerFixture.h"

namespace prowl {
namespace {

TEST(FHB, ShowsTheStoredCoinsEveryFrame) {
    test::FreshPrefs prefs;
    World w;
    GameObject& label = w.Spawn("FHB");
    Text& text = label.Add<Text>();
    label.Add<FHB>();
    w.RunFrames(1);
    EXPECT_EQ(text.text, "0");
    Prefs::SetInt("FuHuoBi", 12);
    w.RunFrames(1);
    EXPECT_EQ(text.text, "12");
}

}  // namespace
}  // namespace prowl
