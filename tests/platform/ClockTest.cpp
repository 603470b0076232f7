// DateTime calendar arithmetic and text form, and the settable Clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "platform/Clock.h"

namespace prowl {
namespace {

// Checks date arithmetic, the text form and the clock that tests can set. Most date tests build
// their values from text through At and compare the printed result, so they lean on Parse and
// ToString, which have round-trip and rejection tests of their own. At records a failure for
// unreadable text and carries on with a default DateTime. The Clock is static state shared by the
// process, so ClockTest returns it to system time after each test, and the first clock test relies
// on that.
DateTime At(const char* text) {
    const std::optional<DateTime> t = DateTime::Parse(text);
    EXPECT_TRUE(t) << text;
    return t.value_or(DateTime{});
}

struct ShiftCase {
    const char* from;
    int days;
    const char* to;
};

class AddDays : public testing::TestWithParam<ShiftCase> {};

TEST_P(AddDays, MovesAlongTheCalendarKeepingTheTimeOfDay) {
    EXPECT_EQ(At(GetParam().from).AddDays(GetParam().days).ToString(), GetParam().to);
}

// The February cases cover the leap year rule: 2024 divides by 4, 1900 is a century and has no
// 29th, 2000 divides by 400 and has one. From 2024-05-19 the leap day has already passed, so 365
// days reach 2025-05-19 and 366 reach the 20th.
INSTANTIATE_TEST_SUITE_P(Calendar, AddDays, testing::Values(
    ShiftCase{"2024-01-31 10:20:30", 1, "2024-02-01 10:20:30"},
    ShiftCase{"2024-04-30 00:00:00", 1, "2024-05-01 00:00:00"},
    ShiftCase{"2024-02-28 08:00:00", 1, "2024-02-29 08:00:00"},
    ShiftCase{"2023-02-28 08:00:00", 1, "2023-03-01 08:00:00"},
    ShiftCase{"2000-02-28 00:00:00", 1, "2000-02-29 00:00:00"},
    ShiftCase{"1900-02-28 00:00:00", 1, "1900-03-01 00:00:00"},
    ShiftCase{"2024-12-31 23:59:59", 1, "2025-01-01 23:59:59"},
    ShiftCase{"2025-01-01 00:00:00", -1, "2024-12-31 00:00:00"},
    ShiftCase{"2024-03-01 12:00:00", -1, "2024-02-29 12:00:00"},
    ShiftCase{"2024-05-19 10:00:00", 7, "2024-05-26 10:00:00"},
    ShiftCase{"2024-05-19 10:00:00", 366, "2025-05-20 10:00:00"},
    ShiftCase{"2024-05-19 10:00:00", 0, "2024-05-19 10:00:00"}));

TEST(DateTime, AddSecondsCarriesAcrossMidnightAndYearEnds) {
    EXPECT_EQ(At("2024-12-31 23:59:59").AddSeconds(1).ToString(), "2025-01-01 00:00:00");
    EXPECT_EQ(At("2024-03-01 00:00:00").AddSeconds(-1).ToString(), "2024-02-29 23:59:59");
    // 3661 seconds are 1 h 1 min 1 s, so the sum moves three days on and 10:00:00 becomes
    // 11:01:01.
    EXPECT_EQ(At("2024-05-19 10:00:00").AddSeconds(3 * 86400 + 3661).ToString(), "2024-05-22 11:01:01");
}

struct WeekdayCase {
    const char* date;
    int weekday;
};

class Weekday : public testing::TestWithParam<WeekdayCase> {};

TEST_P(Weekday, CountsFromSunday) { EXPECT_EQ(At(GetParam().date).Weekday(), GetParam().weekday); }

// The last case has a day count of -1 from the epoch: one day back from Thursday, 4, must give 3.
INSTANTIATE_TEST_SUITE_P(KnownDates, Weekday, testing::Values(
    WeekdayCase{"2024-05-19 10:00:00", 0},   // Sunday
    WeekdayCase{"2024-05-20 00:00:00", 1},   // Monday
    WeekdayCase{"2024-05-25 23:59:59", 6},   // Saturday
    WeekdayCase{"2024-02-29 12:00:00", 4},   // Thursday
    WeekdayCase{"2000-01-01 00:00:00", 6},   // Saturday
    WeekdayCase{"1970-01-01 00:00:00", 4},   // Thursday
    WeekdayCase{"1969-12-31 00:00:00", 3})); // Wednesday, before the epoch

TEST(DateTime, DateIsMidnightOfTheSameDay) {
    const DateTime t = At("2024-05-19 17:45:12");
    EXPECT_EQ(t.Date().ToString(), "2024-05-19 00:00:00");
    EXPECT_TRUE(t.SameDay(t.Date()));
    EXPECT_TRUE(t.SameDay(At("2024-05-19 00:00:00")));
    EXPECT_FALSE(t.SameDay(At("2024-05-20 00:00:00")));
    // Month and day agree here, so the year has to be compared too.
    EXPECT_FALSE(t.SameDay(At("2023-05-19 17:45:12")));
}

TEST(DateTime, OrdersByTime) {
    EXPECT_LT(At("2024-05-19 23:59:59"), At("2024-05-20 00:00:00"));
    EXPECT_LT(At("2023-12-31 00:00:00"), At("2024-01-01 00:00:00"));
    EXPECT_GT(At("2024-05-19 10:00:01"), At("2024-05-19 10:00:00"));
    EXPECT_EQ(At("2024-05-19 10:00:00"), (DateTime{2024, 5, 19, 10, 0, 0}));
}

class TextForm : public testing::TestWithParam<const char*> {};

TEST_P(TextForm, ReadsBackWhatItWrites) {
    const std::optional<DateTime> t = DateTime::Parse(GetParam());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->ToString(), GetParam());
    EXPECT_EQ(DateTime::Parse(t->ToString()), t);
}

// These are the first and last years of the four-digit form, plus values that need zero padding in
// each field.
INSTANTIATE_TEST_SUITE_P(Valid, TextForm, testing::Values(
    "2024-05-19 00:00:00", "2024-02-29 23:59:59", "0001-01-01 00:00:00", "9999-12-31 23:59:59",
    "1999-09-09 09:09:09"));

class Unparsable : public testing::TestWithParam<const char*> {};

TEST_P(Unparsable, GivesNothing) { EXPECT_FALSE(DateTime::Parse(GetParam())) << GetParam(); }

// The form is exact: no blanks around it, no missing digits, no sign, even where "+024" has the
// right length. Hours end at 23, minutes and seconds at 59, and years start at 1.
INSTANTIATE_TEST_SUITE_P(Invalid, Unparsable, testing::Values(
    "", "garbage", "2024-05-19", "2024-05-19 10:00", "2024-05-19T10:00:00", "2024/05/19 10:00:00",
    " 2024-05-19 10:00:00", "2024-05-19 10:00:00 ", "2024-5-19 10:00:00", "+024-05-19 10:00:00",
    "2024-05-19 1a:00:00", "2024-13-01 00:00:00", "2024-00-10 00:00:00", "2024-01-00 00:00:00",
    "2024-02-30 00:00:00", "2023-02-29 00:00:00", "2024-04-31 00:00:00", "2024-01-01 24:00:00",
    "2024-01-01 23:60:00", "2024-01-01 23:59:60", "0000-01-01 00:00:00"));

class ClockTest : public testing::Test {
protected:
    void SetUp() override { Debug::AddSink(log); }
    void TearDown() override {
        Debug::RemoveSink(log);
        Clock::UseSystem();
    }
    std::shared_ptr<CaptureSink> log = std::make_shared<CaptureSink>();
};

TEST_F(ClockTest, SystemTimeUntilSet) {
    EXPECT_FALSE(Clock::IsSet());
    // The reading is bracketed by two others. They may all fall in the same second, hence "less or
    // equal".
    const DateTime before = Clock::SystemNow();
    const DateTime now = Clock::Now();
    const DateTime after = Clock::SystemNow();
    EXPECT_TRUE(now.Valid());
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

TEST_F(ClockTest, ASetClockAdvancesWithReportedFrameTime) {
    Clock::Set(DateTime{2024, 5, 19, 23, 59, 58});
    EXPECT_TRUE(Clock::IsSet());
    EXPECT_EQ(Clock::Now().ToString(), "2024-05-19 23:59:58");
    // Fractions add up: 0.4 + 0.4 = 0.8 s still shows :58, and another 0.3 makes 1.1 s and shows
    // :59. The next whole second crosses midnight.
    Clock::Advance(0.4);
    Clock::Advance(0.4);
    EXPECT_EQ(Clock::Now().ToString(), "2024-05-19 23:59:58") << "whole seconds only";
    Clock::Advance(0.3);
    EXPECT_EQ(Clock::Now().ToString(), "2024-05-19 23:59:59");
    Clock::Advance(1.0);
    EXPECT_EQ(Clock::Now().ToString(), "2024-05-20 00:00:00");
    Clock::Advance(86400.0);
    EXPECT_EQ(Clock::Now().ToString(), "2024-05-21 00:00:00");
}

TEST_F(ClockTest, SettingAgainRestartsFromTheNewTime) {
    Clock::Set(DateTime{2024, 5, 19, 10, 0, 0});
    // These 30 seconds must not carry over into the time set next.
    Clock::Advance(30.0);
    EXPECT_TRUE(Clock::Set("2024-06-01 08:00:00"));
    EXPECT_EQ(Clock::Now().ToString(), "2024-06-01 08:00:00");
}

TEST_F(ClockTest, AdvanceDoesNothingOnTheSystemClock) {
    // Time reported while the system clock is in use is not saved up, so the clock set next starts
    // exactly at its own time.
    Clock::Advance(1000.0);
    Clock::Set(DateTime{2024, 5, 19, 10, 0, 0});
    EXPECT_EQ(Clock::Now().ToString(), "2024-05-19 10:00:00");
    Clock::UseSystem();
    EXPECT_FALSE(Clock::IsSet());
}

TEST_F(ClockTest, BadInputIsLoggedAndIgnored) {
    Clock::Set(DateTime{2024, 5, 19, 10, 0, 0});
    EXPECT_FALSE(Clock::Set("2024-02-30 00:00:00"));
    Clock::Set(DateTime{2024, 13, 1, 0, 0, 0});
    Clock::Advance(-5.0);
    EXPECT_EQ(Clock::Now().ToString(), "2024-05-19 10:00:00");
    // One line for each refused input: the impossible date, month 13 and the negative step. None
    // of them moves the clock.
    EXPECT_EQ(log->Lines().size(), 3u);
    EXPECT_TRUE(log->Contains("Clock: \"2024-02-30 00:00:00\" is not a time"));
}

}  // namespace
}  // namespace prowl
