// The menu's small behaviours: the short gold notices' timers, the gold a run paid shown on
// the way back, the set behind the shop switched off, and the rampage mode's way in.
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "game/modes/CoveringPanel.h"
#include "game/modes/GoldCounter.h"
#include "game/modes/GoldNotices.h"
#include "game/modes/MissionModeEntry.h"
#include "platform/Preferences.h"

namespace prowl::test {
namespace {

constexpr float Frame = 1.0f / 60.0f;

struct NoticeWorld {
    struct FreshPrefs {
        FreshPrefs() { Prefs::Install(nullptr); }
    } prefs;
    World w;
    void Seconds(float s) { w.RunFrames(static_cast<int>(s * 60 + 0.5f), Frame); }
};

TEST(LackGoldsNotice, IsGoneOneSecondAfterItsFirstFrame) {
    NoticeWorld t;
    GameObject& anchor = t.w.Spawn("lackPos");
    Ref<GameObject> notice(t.w.Spawn("Notice", &anchor));
    notice->Add<LackGoldsNotice>();
    t.Seconds(0.95f);
    EXPECT_TRUE(notice);
    t.Seconds(0.1f);
    EXPECT_FALSE(notice);
    EXPECT_EQ(anchor.ChildCount(), 0u);
}

TEST(LowCashHandler, HidesTwoSecondsAfterEachShowing) {
    NoticeWorld t;
    GameObject& tip = t.w.Spawn("Tip");
    tip.Add<LowCashHandler>();
    t.Seconds(1.95f);
    EXPECT_TRUE(tip.ActiveSelf());
    t.Seconds(0.1f);
    EXPECT_FALSE(tip.ActiveSelf());
    // Hidden early by someone else and shown again: the new showing gets its full two seconds.
    tip.SetActive(true);
    t.Seconds(1);
    tip.SetActive(false);
    tip.SetActive(true);
    t.Seconds(1.5f);
    EXPECT_TRUE(tip.ActiveSelf());
    t.Seconds(0.6f);
    EXPECT_FALSE(tip.ActiveSelf());
}

// Each menu is a world of its own here, as each visit is a new scene.
struct MenuVisit {
    World w;
    Text& gold = w.Spawn("TitleGold").Add<Text>();
    Text& earned = w.Spawn("GoldEarned").Add<Text>();
    MenuVisit() {
        w.Spawn("TitlePurse").Add<GoldCounter>([&](GoldCounter& c) {
            c.gold = gold;
            c.earned = earned;
        });
        w.RunFrames(1, Frame);
    }
    bool Shown() const { return earned.Object().LocalScale().x == 1; }
};

TEST(GoldCounter, ShowsTheGoldARunPaidSinceTheMenuWasLeft) {
    Prefs::Install(nullptr);
    GoldCounter::Forget();
    Prefs::SetInt("GameCredits", 10);
    {
        MenuVisit first;
        EXPECT_FALSE(first.Shown()) << "the first menu of a launch shows no gain";
        EXPECT_EQ(first.gold.text, "10");
    }
    EXPECT_EQ(GoldCounter::GoldWhenLeft(), 10);
    Prefs::SetInt("GameCredits", 27);
    {
        MenuVisit back;
        EXPECT_TRUE(back.Shown());
        EXPECT_EQ(back.earned.text, "+17 金币");
        back.w.RunFrames(static_cast<int>(GoldCounter::EarnedSeconds * 60) + 2, Frame);
        EXPECT_FALSE(back.Shown());
        // Spent in the menu, then back from a run that paid nothing: no gain to show.
        Prefs::SetInt("GameCredits", 5);
    }
    MenuVisit again;
    EXPECT_FALSE(again.Shown());
    EXPECT_FALSE(Prefs::HasKey("GoldWhenLeft")) << "the amount passes in memory only";
    GoldCounter::Forget();
}

TEST(CoveringPanel, SwitchesWhatItCoversOffAndItsOwnOnWhileItShows) {
    NoticeWorld t;
    GameObject& set = t.w.Spawn("Meadow");
    GameObject& camera = t.w.Spawn("SkinPreviewCamera");
    GameObject& shop = t.w.Spawn("shop");
    shop.SetLocalScale(0.0f);
    shop.Add<CoveringPanel>([&](CoveringPanel& c) {
        c.covered.emplace_back(set);
        c.withPanel.emplace_back(camera);
    });
    for (float scale : {0.0f, 1.0f, 0.0f}) {
        shop.SetLocalScale(scale);
        t.w.RunFrames(1, Frame);
        EXPECT_EQ(set.ActiveSelf(), scale == 0);
        EXPECT_EQ(camera.ActiveSelf(), scale != 0);
    }
}

TEST(MissionModeEntry, LeadsIntoTheRampageModesMenu) {
    NoticeWorld t;
    SceneManager::Register({"MissionMenu", [](Scene& s) { s.Spawn("MissionMenuThing"); }, {}});
    t.w.Spawn("MissionMode").Add<MissionModeEntry>().MissionMode();
    t.w.RunFrames(1, Frame);
    EXPECT_EQ(t.w.Scenes().ActiveSceneName(), "MissionMenu");
}

}  // namespace
}  // namespace prowl::test
