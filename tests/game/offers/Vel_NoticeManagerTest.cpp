// Vel_NoticeManager: the choice of template, the cooldown's ticks, the day's count, and the
// icons of dismissed notices.
#include "game/offers/Vel_NoticeManager.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/ui/Sprite.h"
#include "game/offers/OffersFixture.h"
#include "content/ui/UiKit.h"

namespace prowl::test {
namespace {

// Calls ShowNotice, AddIconNotice and Init on a Vel_NoticeManager, then reads back its public
// fields, the log, and the panels and icons in the world. ShowNotice starts the cooldown, and a
// notice shown for the first time raises the day's count that TodayCount caps. Closing a notice
// with its button leaves an icon, and clicking the icon opens the notice again. Cooldown, cap and
// icons keep separate state, so a case may set one by hand to see another alone.
TEST(Vel_NoticeManager, ATypePastTheEndIsLoweredToTheLastWithAWarning) {
    NoticeWorld t;
    ASSERT_EQ(t.Notices().pfNotices.size(), 3u);
    ASSERT_TRUE(t.Notices().ShowNotice(3, false));
    EXPECT_TRUE(t.log->Contains("NoticeManager传入礼包角标超出"));
    EXPECT_TRUE(t.log->Contains("NoticeManager显示了 2 号礼包"));
    ASSERT_EQ(t.Panels().size(), 1u);
    EXPECT_EQ(t.Panels().front()->type, 2);
}

TEST(Vel_NoticeManager, MinusOneDrawsAmongEveryTemplate) {
    NoticeWorld t;
    // The cap has to exceed the 40 draws below, or the day's count would refuse some. With even
    // odds, 40 draws miss a template about three times in ten million.
    t.Notices().TodayCount = 100;
    std::set<int> drawn;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(t.Notices().ShowNotice(-1, false));
        drawn.insert(t.w.FindAllOfType<Quen_NoticeHUD>().back()->type);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}

TEST(Vel_NoticeManager, ARandomNoticeLeavesTheGamesRandomNumbersAlone) {
    NoticeWorld t;
    // The copy keeps the number the world's generator would give next; one draw taken from that
    // generator would shift it.
    RandomSource before = t.w.Rng();
    ASSERT_TRUE(t.Notices().ShowNotice(-1, false));
    t.w.RunFrames(1);
    EXPECT_EQ(t.w.Rng().NextU32(), before.NextU32());
}

TEST(Vel_NoticeManager, TheCooldownFreesTheNextNoticeAtItsLastTickAndStandsWhilePaused) {
    NoticeWorld t;
    t.Notices().ShowNoticeCD = 30;
    ASSERT_TRUE(t.Notices().ShowNotice(0, false));
    EXPECT_TRUE(t.log->Contains("NoticeManager 开始礼包倒计时"));
    EXPECT_FALSE(t.Notices().isCanShow());
    t.CloseNotices();

    // Sixty seconds are twice the cooldown, yet at scale 0 no tick passes and the counter stays at
    // 1.
    Time::SetScale(0);
    t.Seconds(60);
    Time::SetScale(1);
    EXPECT_FALSE(t.Notices().isCanShow()) << "paused time holds the cooldown";
    EXPECT_EQ(t.Notices()._showNoticeCD, 1);

    t.Seconds(29.5);
    EXPECT_FALSE(t.Notices().isCanShow());
    t.Seconds(0.75);   // the tick at 30 seconds
    EXPECT_TRUE(t.Notices().isCanShow());
    EXPECT_EQ(t.Notices()._showNoticeCD, 0);
    // The next notice is free at 30 s, before the countdown logs its end; that line comes between
    // 30.25 s and 31.5 s.
    EXPECT_FALSE(t.log->Contains("NoticeManager 停止礼包倒计时"));
    t.Seconds(1.25);
    EXPECT_TRUE(t.log->Contains("NoticeManager 停止礼包倒计时"));
}

TEST(Vel_NoticeManager, OnlyInitStartsANewDay) {
    NoticeWorld t;
    t.Notices().TodayCount = 1;
    ASSERT_TRUE(t.Notices().ShowNotice(0, false));
    // With the flag raised by hand, the refusal below comes from the used-up cap of 1 and not from
    // the cooldown.
    t.Notices()._isShowNotice = true;

    Clock::Set(DateTime{2024, 5, 20, 0, 0, 5});
    EXPECT_FALSE(t.Notices().ShowNotice(0, false)) << "a manager that lives past midnight keeps counting";
    t.Notices().Init();
    EXPECT_EQ(t.Notices()._todayCount, 0);
    EXPECT_EQ(t.Notices().beforDay, (DateTime{2024, 5, 20}));
    EXPECT_TRUE(t.Notices().ShowNotice(0, false));

    t.Notices()._isShowNotice = true;
    t.Notices().Init();   // the same day again: the count stays
    EXPECT_EQ(t.Notices()._todayCount, 1);
    EXPECT_FALSE(t.Notices().ShowNotice(0, false));
}

TEST(Vel_NoticeManager, AManagerWithoutTemplatesRemovesItself) {
    LogCapture log;
    World w;
    GameObject& o = w.Spawn("Vel_NoticeManager");
    o.Add<Vel_NoticeManager>();
    w.RunFrames(2);
    EXPECT_TRUE(log->Contains("NoticeManager 没有任何礼包，请添加！"));
    EXPECT_EQ(w.Find("Vel_NoticeManager"), nullptr);
    EXPECT_EQ(Vel_NoticeManager::Instance(), nullptr);
}

TEST(Vel_NoticeManager, AMissingCanvasRefusesTheNoticeAfterStartingTheCooldown) {
    NoticeWorld t;
    t.Notices().pfNoticeCanvas = nullptr;
    EXPECT_FALSE(t.Notices().ShowNotice(0, false));
    EXPECT_TRUE(t.log->Contains("NoticeManager礼包预制体为空"));
    // The cooldown is already running when the empty canvas is noticed, so a failed notice costs a
    // wait but nothing from the day's count.
    EXPECT_FALSE(t.Notices().isCanShow());
    EXPECT_EQ(t.Notices()._todayCount, 0);
}

TEST(Vel_NoticeManager, OneIconPerTypeAndANewOneOnceItHasRunOut) {
    NoticeWorld t;
    const SpriteHandle picture = GeneratedSprite("icon.gift");
    t.Notices().AddIconNotice(1, picture, 3);
    t.Notices().AddIconNotice(1, picture, 3);
    t.w.RunFrames(1);
    EXPECT_EQ(t.Icons().size(), 1u);
    EXPECT_TRUE(t.log->Contains("NoticeManager已经显示了此小礼包，不重复显示"));
    EXPECT_TRUE(t.Notices().isShowIconNotice[1]);

    // Four seconds outlast the icon's 3. Running out must clear the type's flag, or that type
    // could not get another icon.
    t.Seconds(4);
    EXPECT_TRUE(t.Icons().empty());
    EXPECT_FALSE(t.Notices().isShowIconNotice[1]);
    t.Notices().AddIconNotice(1, picture, 3);
    t.w.RunFrames(1);
    EXPECT_EQ(t.Icons().size(), 1u);
}

TEST(Vel_NoticeManager, AnIconOfNoTemplateOrWithoutAPictureIsRefused) {
    NoticeWorld t;
    // Type 3 is one past the last template. Unlike ShowNotice, AddIconNotice neither lowers it nor
    // takes -1 as a random draw.
    for (int type : {3, -1}) t.Notices().AddIconNotice(type, GeneratedSprite("icon.gift"), 60);
    t.Notices().AddIconNotice(0, SpriteHandle{}, 60);
    EXPECT_EQ(t.LinesWith("NoticeManager 显示小礼包传入参数错误"), 3u);
    EXPECT_TRUE(t.Icons().empty());
}

TEST(Vel_NoticeManager, ANoticeReopenedFromItsIconIgnoresTheCapAndIsNotCounted) {
    NoticeWorld t;
    t.Notices().TodayCount = 1;
    ASSERT_TRUE(t.Notices().ShowNotice(0, false));
    t.w.RunFrames(1);
    ASSERT_TRUE(t.Click("NoticeTeHui_btnClose"));
    t.w.RunFrames(1);
    ASSERT_EQ(t.Icons().size(), 1u);
    ASSERT_TRUE(t.Panels().empty());

    // The cap of 1 is used up, so an ordinary showing would be refused; reopening passes it and
    // also clears the icon's flag.
    ASSERT_TRUE(t.Click("NoticeIcon0_btnShowNotice"));
    t.w.RunFrames(1);
    EXPECT_EQ(t.Panels().size(), 1u);
    EXPECT_TRUE(t.Icons().empty());
    EXPECT_FALSE(t.Notices().isShowIconNotice[0]);
    EXPECT_EQ(t.Notices()._todayCount, 1);
}

}  // namespace
}  // namespace prowl::test
