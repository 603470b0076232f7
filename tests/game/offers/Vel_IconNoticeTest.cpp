// Vel_IconNotice and CountDownTime: whole seconds, the "HH:MM:SS" text, the last second and
// paused time.
#include "game/offers/Vel_IconNotice.h"

#include <gtest/gtest.h>

#include "content/ui/UiKit.h"
#include "engine/ui/Text.h"
#include "game/CaseName.h"
#include "game/offers/OffersFixture.h"

namespace prowl::test {
namespace {

struct SplitCase {
    const char* name;
    float seconds;
    float hours, minutes, wholeSeconds;
};

class Split : public testing::TestWithParam<SplitCase> {};

// Exact comparison of floats is sound here because the expected parts are whole numbers small
// enough for a float to hold exactly.
TEST_P(Split, KeepsWholeParts) {
    const CountDownTime t(GetParam().seconds);
    EXPECT_EQ(t.HourTimer, GetParam().hours);
    EXPECT_EQ(t.MinuteTimer, GetParam().minutes);
    EXPECT_EQ(t.SecondTimer, GetParam().wholeSeconds);
    // The sum is built from the whole parts, so the fraction is lost here too: 3599.5 gives 59 *
    // 60 + 59 = 3599.
    EXPECT_EQ(t.Timer(), GetParam().hours * 3600 + GetParam().minutes * 60 + GetParam().wholeSeconds);
}

// Hours are not wrapped at a day: 90000 / 3600 is 25 with nothing left over.
INSTANTIATE_TEST_SUITE_P(Times, Split,
                         testing::Values(SplitCase{"HourMinutesSeconds", 3725, 1, 2, 5},
                                         SplitCase{"AFractionIsDropped", 59.98f, 0, 0, 59},
                                         SplitCase{"JustUnderAnHour", 3599.5f, 0, 59, 59},
                                         SplitCase{"HoursPastADay", 90000, 25, 0, 0}, SplitCase{"Zero", 0, 0, 0, 0}),
                         CaseName());

struct IconWorld : NoticeWorld {
    /// An icon of type 0 made as a dismissed notice makes it.
    Vel_IconNotice& Icon(float seconds) {
        Notices().AddIconNotice(0, GeneratedSprite("icon.gold"), seconds);
        // Each test makes a single icon, so the last in the list is the one just added.
        return *Icons().back();
    }
    static const std::string& Shown(Vel_IconNotice& icon) { return icon.txtCountDown->text; }
};

struct FirstPassCase {
    const char* name;
    float seconds;
    const char* shown;
};

class FirstPass : public testing::TestWithParam<FirstPassCase> {};

// No frame runs between making the icon and reading its text, so the first second is taken off
// while the icon is being made.
TEST_P(FirstPass, TakesOneSecondOffAtOnce) {
    IconWorld t;
    EXPECT_EQ(IconWorld::Shown(t.Icon(GetParam().seconds)), GetParam().shown);
}

// 3725 becomes 3724, which is 01:02:04. 360001 becomes 360000, exactly 100 hours, and the hours
// field grows to three digits.
INSTANTIATE_TEST_SUITE_P(Times, FirstPass,
                         testing::Values(FirstPassCase{"HourMinutesSeconds", 3725, "01:02:04"},
                                         FirstPassCase{"OneMinute", 60, "00:00:59"},
                                         FirstPassCase{"HundredHours", 360001, "100:00:00"}),
                         CaseName());

TEST(Vel_IconNotice, ShowsZeroForItsLastSecondThenGoes) {
    IconWorld t;
    // Given 2 seconds, it shows 1 at once, 0 after one second, and goes after another, so it is on
    // screen for the full 2 seconds.
    Vel_IconNotice& icon = t.Icon(2);
    Ref<Vel_IconNotice> alive(icon);
    EXPECT_EQ(IconWorld::Shown(icon), "00:00:01");
    t.Seconds(1);
    EXPECT_EQ(IconWorld::Shown(icon), "00:00:00");
    // The type stays marked as shown while the text reads zero, and is released only when the icon
    // goes.
    EXPECT_TRUE(t.Notices().isShowIconNotice[0]);
    t.Seconds(1);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(t.Notices().isShowIconNotice[0]);
}

TEST(Vel_IconNotice, PausedTimeHoldsTheCountdown) {
    IconWorld t;
    Vel_IconNotice& icon = t.Icon(60);
    // Frames still run at scale 0, but no scaled time passes, so the text holds at 59. Ten seconds
    // at scale 1 then bring it to 49.
    Time::SetScale(0);
    t.Seconds(10);
    EXPECT_EQ(IconWorld::Shown(icon), "00:00:59");
    Time::SetScale(1);
    t.Seconds(10);
    EXPECT_EQ(IconWorld::Shown(icon), "00:00:49");
}

TEST(Vel_IconNotice, TakesTheNoticesPictureAndATypedName) {
    IconWorld t;
    Vel_IconNotice& icon = t.Icon(60);
    // The 0 is the notice's type, and the icon's full name becomes the prefix of its parts' names.
    EXPECT_EQ(icon.Object().Name(), "NoticeIcon0");
    EXPECT_EQ(icon.btnShowNotice->Object().Name(), "NoticeIcon0_btnShowNotice");
    EXPECT_EQ(icon.txtCountDown->Object().Name(), "NoticeIcon0_txtCountDown");
    EXPECT_EQ(icon.btnShowNotice->Object().Get<Image>()->SpriteName(), GeneratedSprite("icon.gold")->name);
}

}  // namespace
}  // namespace prowl::test
