// Quen_LoginDayUI: showing only when not signed today, the week's count and rewards, the
// clamp, a stored day that does not read back, and the test preset.
#include "game/offers/Quen_LoginDayUI.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/CaseName.h"
#include "game/offers/DailyFixture.h"

namespace prowl::test {
namespace {

constexpr float Wait = 0.5f;

/// One opening of the dialog: its buttons and seven day marks, the test preset off.
struct Dialog {
    GameObject* root;
    Button* sign;
    std::array<GameObject*, 7> marks{};
    Quen_LoginDayUI* ui;

    explicit Dialog(World& w, bool test = false, std::string testDay = "", int testNum = -1) {
        root = &w.Spawn("Quen_LoginDayUI");
        sign = &Clickable(w, "SignBtn", *root);
        Button& closeBtn = Clickable(w, "Quen_LoginDayUI_CloseBtn", *root);
        for (size_t k = 0; k < marks.size(); ++k) marks[k] = &w.Spawn("signIma" + std::to_string(k + 1), root);
        ui = &root->Add<Quen_LoginDayUI>([&](Quen_LoginDayUI& d) {
            d.SignBtn = sign;
            d.CloseBtn = &closeBtn;
            d.IsTest = test;
            d.TestDay = testDay;
            d.TestSignNum = testNum;
            d.WaitSeconds = Wait;
            for (GameObject* m : marks) d.signIma.emplace_back(m);
        });
    }
    int Lit() const {
        int n = 0;
        for (GameObject* m : marks) n += m->ActiveSelf();
        return n;
    }
};

/// Opens the dialog on `day` (at 10:00), signs if it shows, and lets it close.
int SignOn(DailyWorld& t, const std::string& day) {
    DailyWorld::At((day + " 10:00:00").c_str());
    Dialog d(t.w);
    t.Frames(1);
    if (!d.root->ActiveSelf()) return -1;
    const int before = Prefs::GetInt("GameCredits");
    d.sign->Click();
    t.Seconds(Wait + 0.1f);
    return Prefs::GetInt("GameCredits") - before;
}

TEST(Quen_LoginDayUI, FreshInstallShowsAnUnlitWeekAndTheFirstSignPaysFive) {
    DailyWorld t;
    DailyWorld::At("2024-05-13 09:30:00");  // a Monday
    Dialog d(t.w);
    t.Frames(1);
    EXPECT_TRUE(d.root->ActiveSelf());
    EXPECT_EQ(d.Lit(), 0);
    EXPECT_TRUE(d.sign->interactable);
    EXPECT_EQ(t.log->Lines().back(), "SevenDayLogon today is 2024-05-13 00:00:00 And beforDay is 0001-01-01 00:00:00");

    d.sign->Click();
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 5);
    EXPECT_EQ(Prefs::GetInt("SignNum"), 1);
    EXPECT_EQ(Prefs::GetString("SignData"), "2024-05-13 00:00:00");
    EXPECT_EQ(d.Lit(), 1);
    EXPECT_TRUE(d.marks[0]->ActiveSelf());
    EXPECT_FALSE(d.sign->interactable);
    EXPECT_EQ(t.log->Lines().back(), "SevenDayLogon OnSignClick and SignDay 1");

    // A second tap before the dialog goes pays nothing; the dialog still goes after the wait.
    d.ui->OnSignClick();
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 5);
    EXPECT_EQ(Prefs::GetInt("SignNum"), 1);
    Ref<GameObject> root(d.root);
    t.Seconds(Wait - 0.1f);
    EXPECT_TRUE(root);
    t.Seconds(0.2f);
    EXPECT_FALSE(root);
}

TEST(Quen_LoginDayUI, OpenedAgainTheSameDayItStaysHiddenWithItsButtonOff) {
    DailyWorld t;
    EXPECT_EQ(SignOn(t, "2024-05-14"), 5);
    DailyWorld::At("2024-05-14 23:59:00");
    Dialog again(t.w);
    t.Frames(1);
    EXPECT_FALSE(again.root->ActiveSelf());
    EXPECT_EQ(again.Lit(), 1);
    EXPECT_FALSE(again.sign->interactable);
    EXPECT_EQ(Prefs::GetInt("SignNum"), 1);
}

struct WeekCase {
    const char* name;
    std::vector<std::string> days;  // signed in this order
    std::vector<int> paid;          // gold each paid
    int signNum;                    // after the last
    bool skin;
};

class Week : public testing::TestWithParam<WeekCase> {};

TEST_P(Week, CountsTheDaysSignedThisWeek) {
    DailyWorld t;
    std::vector<int> paid;
    for (const std::string& day : GetParam().days) paid.push_back(SignOn(t, day));
    EXPECT_EQ(paid, GetParam().paid);
    EXPECT_EQ(Prefs::GetInt("SignNum"), GetParam().signNum);
    EXPECT_EQ(Prefs::GetString("hasBuySkin5") == "true", GetParam().skin);
}

INSTANTIATE_TEST_SUITE_P(
    Days, Week,
    testing::Values(
        // Days need not follow each other: Thursday is the third day signed.
        WeekCase{"MondayTuesdayThursday", {"2024-05-13", "2024-05-14", "2024-05-16"}, {5, 10, 20}, 3, false},
        // Sunday belongs to the week begun the Monday before; the next Monday starts again.
        WeekCase{"SundayThenMonday", {"2024-05-13", "2024-05-19", "2024-05-20"}, {5, 10, 5}, 1, false},
        WeekCase{"AllSevenGrantSkinFive",
                 {"2024-05-13", "2024-05-14", "2024-05-15", "2024-05-16", "2024-05-17", "2024-05-18", "2024-05-19"},
                 {5, 10, 20, 30, 40, 50, 0},
                 7,
                 true},
        // A week later the last sign-in lies in an earlier week: from day 1 again.
        WeekCase{"AWeekMissed", {"2024-05-13", "2024-05-14", "2024-05-22"}, {5, 10, 5}, 1, false},
        // Across a year's end: Monday 30 December 2024 and Sunday 5 January 2025 share a week.
        WeekCase{"AcrossTheNewYear", {"2024-12-30", "2025-01-05", "2025-01-06"}, {5, 10, 5}, 1, false}),
    CaseName{});

TEST(Quen_LoginDayUI, GetMondayTakesSundayBackSixDays) {
    for (auto [day, monday] : {std::pair{"2024-05-19", "2024-05-13"}, std::pair{"2024-05-13", "2024-05-13"},
                               std::pair{"2024-05-15", "2024-05-13"}, std::pair{"2024-03-03", "2024-02-26"}}) {
        auto d = DateTime::Parse(std::string(day) + " 00:00:00");
        ASSERT_TRUE(d);
        EXPECT_EQ(Quen_LoginDayUI::GetMonday(*d).ToString(), std::string(monday) + " 00:00:00") << day;
    }
}

struct StoredCase {
    const char* name;
    int stored;
    int clamped;
};

class StoredCount : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredCount, IsClampedAndWrittenBackOnTheFirstFrame) {
    DailyWorld t;
    DailyWorld::At("2024-05-15 08:00:00");
    Prefs::Write({{"SignNum", GetParam().stored}, {"SignData", "2024-05-15 00:00:00"}});
    Dialog d(t.w);
    t.Frames(1);
    EXPECT_EQ(Prefs::GetInt("SignNum"), GetParam().clamped);
    EXPECT_EQ(d.ui->signNum, GetParam().clamped);
    EXPECT_EQ(d.Lit(), GetParam().clamped);
    EXPECT_FALSE(d.root->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Counts, StoredCount,
                         testing::Values(StoredCase{"Nine", 9, 7}, StoredCase{"Negative", -3, 0}, StoredCase{"Seven", 7, 7}),
                         CaseName{});

TEST(Quen_LoginDayUI, AFullWeekFromAnEarlierDayStartsAgain) {
    DailyWorld t;
    DailyWorld::At("2024-05-19 08:00:00");
    Prefs::Write({{"SignNum", 7}, {"SignData", "2024-05-18 00:00:00"}});
    Dialog d(t.w);
    t.Frames(1);
    EXPECT_FALSE(Prefs::HasKey("SignNum"));
    EXPECT_FALSE(Prefs::HasKey("SignData"));
    EXPECT_EQ(d.Lit(), 0);
    d.sign->Click();
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 5);
}

TEST(Quen_LoginDayUI, AStoredDayThatDoesNotReadBackCountsAsNoSignIn) {
    DailyWorld t;
    DailyWorld::At("2024-05-15 08:00:00");
    Prefs::Write({{"SignNum", 4}, {"SignData", "15/05/2024 00:00"}});
    Dialog d(t.w);
    t.Frames(1);
    EXPECT_TRUE(d.root->ActiveSelf());
    EXPECT_TRUE(t.log->Contains("SevenDayLogon SignData \"15/05/2024 00:00\" is not a date; counted as no sign-in"));
    EXPECT_FALSE(Prefs::HasKey("SignNum"));
    d.sign->Click();
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 5);
    EXPECT_EQ(Prefs::GetString("SignData"), "2024-05-15 00:00:00");
}

TEST(Quen_LoginDayUI, TheTestPresetRewritesTheStoredStateOnCreation) {
    DailyWorld t;
    DailyWorld::At("2024-05-15 08:00:00");
    Prefs::Write({{"SignNum", 2}, {"SignData", "2024-05-14 00:00:00"}});
    // The preset names today and five days: the dialog stays hidden with five marks lit.
    Dialog preset(t.w, true, "2024-05-15 00:00:00", 5);
    EXPECT_EQ(Prefs::GetInt("SignNum"), 5);
    t.Frames(1);
    EXPECT_FALSE(preset.root->ActiveSelf());
    EXPECT_EQ(preset.Lit(), 5);

    // Its defaults write an empty day and -1: the week starts afresh, with a log line.
    Dialog defaults(t.w, true);
    t.Frames(1);
    EXPECT_TRUE(defaults.root->ActiveSelf());
    EXPECT_EQ(defaults.Lit(), 0);
    EXPECT_TRUE(t.log->Contains("SevenDayLogon SignData \"\" is not a date; counted as no sign-in"));
}

}  // namespace
}  // namespace prowl::test
