// Quen_LimitTime: the clock's text, expiry, the panel's buttons and taking the gift once.
#include "game/offers/Quen_LimitTime.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/CaseName.h"
#include "game/offers/DailyFixture.h"

namespace prowl::test {
namespace {

/// The offer: its clock on the gift button, the panel with the list, get, close and the
/// backdrop button WBtn.
struct LimitOffer {
    // The world owns these objects. Once the offer is removed the pointers dangle, so tests that
    // expect removal keep a separate Ref to the root and read the other members only before it.
    GameObject* root;
    Text *clock, *list;
    Button *gift, *get, *close, *backdrop;
    GameObject* panel;
    Quen_LimitTime* offer;

    LimitOffer(World& w, float hours, float minutes, float seconds, bool wTakes = false) {
        root = &w.Spawn("Quen_LimitTime");
        gift = &Clickable(w, "GiftBtn", *root);
        clock = &w.Spawn("m_ClockText", &gift->Object()).Add<Text>();
        panel = &w.Spawn("ShowGiftUI", root);
        backdrop = &Clickable(w, "WBtn", *panel);
        list = &w.Spawn("GiftListText", panel).Add<Text>();
        get = &Clickable(w, "BuyGiftBtn", *panel);
        close = &Clickable(w, "XBtn", *panel);
        // The fields are filled in the callback, so the component has its widgets and duration
        // before its first frame. The widgets all sit under root and go with it.
        offer = &root->Add<Quen_LimitTime>([&](Quen_LimitTime& l) {
            l.m_ClockText = clock;
            l.GiftListText = list;
            l.GiftBtn = gift;
            l.BuyGiftBtn = get;
            l.XBtn = close;
            l.WBtn = backdrop;
            l.ShowGiftUI = panel;
            l.GiftListStr = "金币 ×500";
            l.HourTimer = hours;
            l.MinuteTimer = minutes;
            l.SecondTimer = seconds;
            l.isOpenWClick = wTakes;
        });
    }
};

struct ClockCase {
    const char* name;
    float hours, minutes, seconds;
    const char* afterFirstFrame;
};

class ClockText : public testing::TestWithParam<ClockCase> {};

// The three fields are added up, then one frame of 1/60 s is taken off and the fraction dropped.
// 90 minutes and 30.5 s make 5430.5 s, which still shows 01:30:30, while exactly 26 hours falls to
// 25:59:59. Hours are not wrapped at 24.
TEST_P(ClockText, ShowsTheTimeLeftAfterTheFirstFrame) {
    DailyWorld t;
    LimitOffer o(t.w, GetParam().hours, GetParam().minutes, GetParam().seconds);
    t.Frames(1);
    EXPECT_EQ(o.clock->text, GetParam().afterFirstFrame);
    EXPECT_EQ(o.list->text, "金币 ×500");
    EXPECT_FALSE(o.panel->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Durations, ClockText,
                         testing::Values(ClockCase{"OneHour", 1, 0, 0, "00:59:59"},
                                         ClockCase{"TwentySixHoursAreNotWrapped", 26, 0, 0, "25:59:59"},
                                         ClockCase{"MixedFields", 0, 90, 30.5f, "01:30:30"},
                                         ClockCase{"UnderASecond", 0, 0, 0.5f, "00:00:00"}),
                         CaseName{});

// The 2 s last 120 frames. One frame runs, and the 300 paused ones use up nothing. After 114 more
// the count is 115: less than a tenth of a second is left, so the text is 00:00:00 while the offer
// still exists. Another 12 frames pass the end and remove it.
TEST(Quen_LimitTime, RunsOutOnGameTimeAndGoesWithItsPanel) {
    DailyWorld t;
    LimitOffer o(t.w, 0, 0, 2);
    Ref<GameObject> root(o.root);
    t.Frames(1);
    Time::SetScale(0);  // paused: the clock stands still
    t.Seconds(5);
    EXPECT_EQ(o.clock->text, "00:00:01");
    Time::SetScale(1);
    t.Seconds(1.9f);
    EXPECT_TRUE(root);
    EXPECT_EQ(o.clock->text, "00:00:00");
    t.Seconds(0.2f);
    EXPECT_FALSE(root);
}

// Nothing is left to count down, so the offer goes at once, whereas half a second in the clock
// table outlives its first frame.
TEST(Quen_LimitTime, ADurationOfZeroGoesOnTheFirstFrame) {
    DailyWorld t;
    LimitOffer o(t.w, 0, 0, 0);
    Ref<GameObject> root(o.root);
    t.Frames(1);
    EXPECT_FALSE(root);
}

TEST(Quen_LimitTime, ThePanelOpensAndClosesAndTakingTheGiftRemovesTheOfferCreditingNothing) {
    DailyWorld t;
    LimitOffer o(t.w, 1, 0, 0);
    Ref<GameObject> root(o.root);
    t.Frames(1);
    o.gift->Click();
    EXPECT_TRUE(o.panel->ActiveSelf());
    o.close->Click();
    EXPECT_FALSE(o.panel->ActiveSelf());
    o.gift->Click();
    o.backdrop->Click();  // with isOpenWClick off it only closes
    EXPECT_FALSE(o.panel->ActiveSelf());
    // Removal shows only after a frame, so one must run here to prove that closing by either
    // button did not take the offer away.
    t.Frames(1);
    EXPECT_TRUE(root);
    o.gift->Click();
    o.get->Click();
    t.Frames(1);
    EXPECT_FALSE(root);
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 0);
}

// The same backdrop click that only closes the panel by default acts as the get button when
// isOpenWClick is set, so the whole offer goes after the next frame.
TEST(Quen_LimitTime, WithIsOpenWClickTheBackdropTakesTheGift) {
    DailyWorld t;
    LimitOffer o(t.w, 1, 0, 0, true);
    Ref<GameObject> root(o.root);
    t.Frames(1);
    o.gift->Click();
    o.backdrop->Click();
    t.Frames(1);
    EXPECT_FALSE(root);
}

}  // namespace
}  // namespace prowl::test
