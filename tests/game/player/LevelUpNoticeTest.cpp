// LevelUpNotice: a rise of the keeper's level shows "升级！LV.N" for two seconds of play; the
// level a run starts at, and a fall, show nothing.
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/ui/Text.h"
#include "game/player/Items.h"
#include "game/player/LevelUpNotice.h"
#include "game/player/PlayerFixture.h"

namespace prowl {
namespace {

using test::Frame;

struct NoticeWorld {
    test::FreshPrefs prefs;
    World w;
    Items& items = w.Spawn("GameManager").Add<Items>();
    GameObject& notice = w.Spawn("LevelUpNotice");
    Text& line = w.Spawn("LevelUpText", &notice).Add<Text>();

    explicit NoticeWorld(int startLevel) {
        Prefs::SetInt("PlayerLevel", startLevel);
        notice.Add<LevelUpNotice>([this](LevelUpNotice& n) { n.items = items; });
    }
    bool Shown() const { return notice.LocalScale().x > 0; }
};

TEST(LevelUpNotice, ARiseShowsTheNewLevelForTwoSecondsOfPlay) {
    NoticeWorld t(3);
    t.w.RunFrames(2, Frame);
    EXPECT_FALSE(t.Shown()) << "the level the run starts at is no news";
    t.items.LevelUp(40);   // 35 from level 3 to 4, 5 left
    t.w.RunFrames(1, Frame);
    ASSERT_TRUE(t.Shown());
    EXPECT_EQ(t.line.text, "升级！LV.4");
    t.w.RunFrames(108, Frame);   // 1.8 s
    EXPECT_TRUE(t.Shown());
    t.w.RunFrames(18, Frame);
    EXPECT_FALSE(t.Shown());
}

TEST(LevelUpNotice, ASecondRiseWhileShownStartsOverAtTheNewLevel) {
    NoticeWorld t(0);
    t.w.RunFrames(1, Frame);
    t.items.LevelUp(45);   // two levels in one gain
    t.w.RunFrames(1, Frame);
    EXPECT_EQ(t.line.text, "升级！LV.2");
    t.w.RunFrames(90, Frame);    // 1.5 s
    t.items.LevelUp(30);
    t.w.RunFrames(90, Frame);
    EXPECT_TRUE(t.Shown());
    EXPECT_EQ(t.line.text, "升级！LV.3");
}

TEST(LevelUpNotice, AFallShowsNothing) {
    NoticeWorld t(5);
    t.w.RunFrames(1, Frame);
    t.items.lv = 0;
    t.w.RunFrames(1, Frame);
    EXPECT_FALSE(t.Shown());
    t.items.LevelUp(20);
    t.w.RunFrames(1, Frame);
    EXPECT_TRUE(t.Shown());
    EXPECT_EQ(t.line.text, "升级！LV.1");
}

}  // namespace
}  // namespace prowl
