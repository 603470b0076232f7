// Items: level-ups with carried-over experience, the level label and bar, and the payout on
// leaving a dead run, in single precision, at most once per scene.
#include <gtest/gtest.h>

#include <limits>

#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/player/Items.h"
#include "game/player/PlayerFixture.h"
#include "platform/ChildProcess.h"
#include "platform/ScratchDir.h"
#include "platform/SqlitePreferences.h"
#include "game/SyncKill.h"

namespace prowl {
namespace {

using test::CaseName;
using test::PlayerWorld;

/// The player world plus "GameManager" with Items, the labels "lvtext" and "credittxt" and
/// the slider "exp"; the scenes it leaves for exist as empty scenes.
struct ItemsWorld : PlayerWorld {
    Text& lvtext = w.Spawn("lvtext").Add<Text>();
    Slider& expbar = w.Spawn("exp").Add<Slider>();
    Text& credit = w.Spawn("credittxt").Add<Text>();
    // Items is handed the payout label alone and has to reach the level label, the slider and the
    // player by itself. credit must stay declared above it, because the setup binds it.
    Items& items = w.Spawn("GameManager").Add<Items>([this](Items& i) { i.credittxt = credit; });

    ItemsWorld() {
        // The scene list is static and outlives each world, so without the check the next test
        // would register the same names again.
        for (const char* scene : {"GameScene", "Menu"})
            if (!SceneManager::IsRegistered(scene)) SceneManager::Register({scene, [](Scene&) {}, {}});
        // Scale 0 hides the payout label; a payout brings it to 1, which the tests use as a sign
        // that one happened.
        credit.Object().SetLocalScale(0.0f);
    }
    // The store is filled before the frame in which Items reads it, so call this before running
    // any other frame.
    void StartAt(int level, int experience) {
        Prefs::SetInt("PlayerLevel", level);
        Prefs::SetInt("PlayerExp", experience);
        Frames(1);
    }
};

TEST(Items, FirstFrameShowsTheStoredLevelAndProgress) {
    ItemsWorld s;
    s.StartAt(2, 15);
    EXPECT_EQ(s.items.lv, 2);
    EXPECT_EQ(s.items.exp, 15);
    // Level 2 needs 2 * 5 + 20 = 30, so 15 fills half the bar.
    EXPECT_EQ(s.items.lvUpNeedExp, 30);
    EXPECT_EQ(s.lvtext.text, "LV.2");
    EXPECT_NEAR(s.expbar.Value(), 0.5f, 1e-5);
    EXPECT_TRUE(s.items.player == &s.move);
}

struct GainCase {
    const char* name;
    int level, experience, gain;
    int newLevel, newExperience;
};
class ItemsGain : public testing::TestWithParam<GainCase> {};
TEST_P(ItemsGain, ClimbsAsManyLevelsAsTheGainPaysFor) {
    const GainCase& c = GetParam();
    ItemsWorld s;
    s.StartAt(c.level, c.experience);
    s.items.LevelUp(c.gain);
    EXPECT_EQ(s.items.lv, c.newLevel);
    EXPECT_EQ(s.items.exp, c.newExperience);
    EXPECT_EQ(s.items.lvUpNeedExp, c.newLevel * 5 + 20);
    EXPECT_EQ(s.lvtext.text, "LV." + std::to_string(c.newLevel));
    // No frame runs between the gain and these reads, so LevelUp itself must write the store.
    EXPECT_EQ(Prefs::GetInt("PlayerLevel"), c.newLevel);
    EXPECT_EQ(Prefs::GetInt("PlayerExp"), c.newExperience);
}
// Levels 0 and 1 cost 20 and 25, so 45 reaches level 2 with nothing left and 44 stops at level 1
// with 24. In the last case 30 + 10 = 40 pays the 35 of level 3 and carries 5 over.
INSTANTIATE_TEST_SUITE_P(Gains, ItemsGain, testing::Values(
    GainCase{"FortyFiveFromZeroReachesTwo", 0, 0, 45, 2, 0},
    GainCase{"FortyFourFromZeroLeavesTwentyFour", 0, 0, 44, 1, 24},
    GainCase{"ShortOfALevel", 0, 0, 19, 0, 19},
    GainCase{"StoredExperienceCounts", 0, 10, 10, 1, 0},
    GainCase{"TwoLevelsFromThree", 3, 0, 75, 5, 0},
    GainCase{"SurplusCarriesOver", 3, 30, 10, 4, 5}),
    CaseName());

struct PayoutCase {
    const char* name;
    int level, gold;
};
class ItemsPayout : public testing::TestWithParam<PayoutCase> {};
TEST_P(ItemsPayout, ADeadRunPaysTheTruncatedSinglePrecisionFormula) {
    const PayoutCase& c = GetParam();
    ItemsWorld s;
    Prefs::SetInt("GameCredits", 100);
    s.StartAt(c.level, 3);
    // A first death can still be undone by a revival. Leaving the run makes it final by setting
    // isDie, and the payout follows in the next frame.
    s.move.isFirstDie = true;
    // The label has to outlive the switch to "GameScene" that ends this frame.
    DontDestroyOnLoad(s.credit.Object());
    s.items.ReStart();
    s.Frames(1);
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 100 + c.gold);
    EXPECT_EQ(Prefs::GetInt("PlayerLevel"), 0);
    EXPECT_EQ(Prefs::GetInt("PlayerExp"), 0);
    EXPECT_EQ(s.credit.text, std::to_string(c.gold));
    EXPECT_EQ(s.w.Scenes().ActiveSceneName(), "GameScene");
}
INSTANTIATE_TEST_SUITE_P(Levels, ItemsPayout, testing::Values(
    PayoutCase{"L0", 0, 0}, PayoutCase{"L1", 1, 1}, PayoutCase{"L2", 2, 2}, PayoutCase{"L3", 3, 4},
    PayoutCase{"L4", 4, 7}, PayoutCase{"L5", 5, 10}, PayoutCase{"L7", 7, 17}, PayoutCase{"L10", 10, 33},
    PayoutCase{"L20", 20, 116}, PayoutCase{"L50", 50, 665}),
    CaseName());

constexpr int IntMax = std::numeric_limits<int>::max();

struct LimitCase {
    const char* name;
    int gold, level, gain;  // gain < 0: die instead
    int newGold, newLevel, newExperience;
};
class ItemsLimits : public testing::TestWithParam<LimitCase> {};
TEST_P(ItemsLimits, SumsStopAtTheIntegerLimits) {
    const LimitCase& c = GetParam();
    ItemsWorld s;
    Prefs::SetInt("GameCredits", c.gold);
    s.StartAt(c.level, 0);
    if (c.gain >= 0) {
        s.items.LevelUp(c.gain);
    } else {
        s.move.isDie = true;
        s.Frames(1);
    }
    EXPECT_EQ(Prefs::GetInt("GameCredits"), c.newGold);
    EXPECT_EQ(Prefs::GetInt("PlayerLevel"), c.newLevel);
    EXPECT_EQ(Prefs::GetInt("PlayerExp"), c.newExperience);
}
// The level cost itself would overflow near IntMax, so it stops there too: a gain of IntMax then
// buys exactly one level and leaves 0. From zero, n levels cost 2.5 * n * n + 17.5 * n, which is
// 2147470400 for 29305; the remaining 13247 is short of the next cost, 146545.
INSTANTIATE_TEST_SUITE_P(Limits, ItemsLimits, testing::Values(
    LimitCase{"FullPurseStaysFull", IntMax, 10, -1, IntMax, 0, 0},
    LimitCase{"HugeLevelPaysTheLargestSum", 0, IntMax, -1, IntMax, 0, 0},
    LimitCase{"HugeGainAtAHugeLevel", 0, IntMax - 1, IntMax, 0, IntMax, 0},
    LimitCase{"HugeGainFromZero", 0, 0, IntMax, 0, 29305, 13247}),
    CaseName());

TEST(Items, BackToMenuAfterDeathPaysInTheLeavingFrame) {
    ItemsWorld s;
    s.StartAt(7, 0);
    s.move.isFirstDie = true;
    s.items.BackToMenu();
    EXPECT_TRUE(s.move.isDie);
    s.Frames(1);
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 17);
    EXPECT_EQ(s.w.Scenes().ActiveSceneName(), "Menu");
}

TEST(Items, PaysAtMostOncePerScene) {
    ItemsWorld s;
    s.StartAt(5, 0);
    s.move.isDie = true;
    s.Frames(1);
    ASSERT_EQ(Prefs::GetInt("GameCredits"), 10);
    EXPECT_EQ(s.credit.Object().LocalScale().x, 1.0f);
    EXPECT_FALSE(s.items.canAddCredits);
    // The payout has reset the level to 0, which is worth nothing, so a second payout would go
    // unseen unless the level is put back.
    Prefs::SetInt("PlayerLevel", 5);
    s.Frames(3);
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 10);
}

TEST(Items, LeavingAPausedRunRestoresTheTimeScale) {
    for (void (Items::*leave)() : {&Items::ReStart, &Items::BackToMenu}) {
        ItemsWorld s;
        s.Frames(1);
        // The time scale is global and not part of the scene, so one left over from the pause
        // would carry into the next scene.
        s.move.Pause();
        (s.items.*leave)();
        EXPECT_EQ(Time::Scale(), 1.0f);
    }
}

struct AliveCase {
    const char* name;
    bool revived;
};
class ItemsAlive : public testing::TestWithParam<AliveCase> {};
TEST_P(ItemsAlive, LeavingAliveKeepsLevelAndPaysNothing) {
    ItemsWorld s;
    Prefs::SetInt("FuHuoBi", 1);
    s.StartAt(7, 9);
    if (GetParam().revived) {
        s.hp.SetFillAmount(0);
        s.Frames(1);
        ASSERT_TRUE(s.move.isFirstDie);
        // The revival must undo the first death; otherwise ReStart would treat the run as dead and
        // pay the 17 of level 7.
        s.move.UseFHB();
    }
    s.items.ReStart();
    EXPECT_FALSE(s.move.isDie);
    DontDestroyOnLoad(s.credit.Object());  // read after the switch that ends the frame
    s.Frames(1);
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 0);
    EXPECT_EQ(Prefs::GetInt("PlayerLevel"), 7);
    EXPECT_EQ(Prefs::GetInt("PlayerExp"), 9);
    EXPECT_EQ(s.credit.Object().LocalScale().x, 0.0f);
}
INSTANTIATE_TEST_SUITE_P(Runs, ItemsAlive, testing::Values(AliveCase{"NeverDied", false}, AliveCase{"Revived", true}),
                         CaseName());

struct SavedProgress {
    int gold, level, experience;
    bool operator==(const SavedProgress&) const = default;
};
std::ostream& operator<<(std::ostream& out, const SavedProgress& p) {
    return out << p.gold << " gold, level " << p.level << ", " << p.experience << " experience";
}

struct KillCase {
    const char* name;
    SavedProgress before, after;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*step)(ItemsWorld&);
};
class ItemsKilled : public testing::TestWithParam<KillCase> {};

// Kills the game at every flush of a payout or level-up in turn: each restart finds the
// progress of before the step or of after it, never a mix of the two.
TEST_P(ItemsKilled, AtAnyCommitKeepsTheWholeStepOrNone) {
    const KillCase& c = GetParam();
    int kills = 0;
    // Each round starts from a new file and kills the child one flush later than the last. Once
    // the step has fewer flushes than sync, the child exits normally and the loop ends; 50 is just
    // an upper bound.
    for (int sync = 1; sync < 50; ++sync) {
        test::ScratchDir dir;
        const std::string path = dir / "prefs.sqlite3";
        // The temporary store closes at the end of this statement, before the child opens the same
        // file.
        SqlitePreferences(path).Write(std::initializer_list<PrefsWrite>{
            {"GameCredits", c.before.gold}, {"PlayerLevel", c.before.level}, {"PlayerExp", c.before.experience}});
        test::ChildProcess game([&] {
            ItemsWorld s;  // installs a fresh store of its own, so the save goes in after it
            Prefs::Install(std::make_unique<SqlitePreferences>(path));
            // The stored progress is loaded before the kill is armed, so only flushes made by the
            // step count.
            s.Frames(1);
            test::KillAtSync(sync);
            c.step(s);
            return 0;
        });
        if (game.Exited(0)) break;
        // A child that neither finished nor was killed failed in some other way, and its file
        // would prove nothing.
        ASSERT_TRUE(game.Killed());
        ++kills;
        SqlitePreferences store(path);
        const SavedProgress found{store.GetInt("GameCredits"), store.GetInt("PlayerLevel"), store.GetInt("PlayerExp")};
        EXPECT_TRUE(found == c.before || found == c.after) << "killed at flush " << sync << ": " << found;
    }
    // If the first child ran to its end, no flush was tested and the loop would pass without
    // checking anything.
    EXPECT_GT(kills, 0) << "the step never flushed";
}
// Level 7 pays 17, so 100 becomes 117 while level and experience drop to 0. For the level-up, 20 +
// 30 = 50 pays the 35 of level 3 and leaves 15.
INSTANTIATE_TEST_SUITE_P(Steps, ItemsKilled, testing::Values(
    KillCase{"Payout", {100, 7, 9}, {117, 0, 0}, [](ItemsWorld& s) { s.move.isDie = true; s.Frames(1); }},
    KillCase{"LevelUp", {100, 3, 20}, {100, 4, 15}, [](ItemsWorld& s) { s.items.LevelUp(30); }}),
    CaseName());

}  // namespace
}  // namespace prowl
