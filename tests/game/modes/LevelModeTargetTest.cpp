// The level objective: the objective line, the reward once, the failure while dead.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/modes/LevelModeTarget.h"
#include "game/modes/LvFinal.h"
#include "game/wildlife/WildlifeFixture.h"

namespace prowl::test {
namespace {

/// The level scene's objective line, result panel (hidden), texts and buttons, then the
/// objective for the level value given.
struct LevelWorld : WildWorld {
    // The starting text is a marker: the Unknown and Empty cases expect it back unchanged, which
    // shows that a level without an objective leaves the line alone.
    Text& notice = w.Spawn("taskNotice").Add<Text>([](Text& t) { t.text = "scene text"; });
    // The panel is declared before the texts and buttons because members are built in declaration
    // order and those objects take it as their parent.
    Image& panel = Hidden(w.Spawn("MissionState")).Add<Image>();
    Text& ok = Hidden(w.Spawn("taskStateTextOk", &panel.Object())).Add<Text>();
    Text& fail = Hidden(w.Spawn("taskStateTextFail", &panel.Object())).Add<Text>();
    // Unlike the other two texts this one starts shown, so a test can see a loss hide it.
    Text& reward = w.Spawn("taskOverGetText", &panel.Object()).Add<Text>();
    Button& restart = w.Spawn("restartLvModeBt", &panel.Object()).Add<Button>();
    Button& back = w.Spawn("backLvModeMenu", &panel.Object()).Add<Button>();

    // The body runs after all members are built, target included, so the level is stored once the
    // component already exists. That still works because the component takes the level up on its
    // first frame, so tests run Frames(1) before they rely on it.
    explicit LevelWorld(const char* level) { Prefs::SetString("LevelName", level); }
    LevelModeTarget& target = w.Spawn("LevelTarget").Add<LevelModeTarget>();

    // Looks at the object's own scale only, not its parent's, so a text can count as shown while
    // the panel above it is still at scale 0.
    static bool Shown(const Component& c) { return c.Object().LocalScale().x == 1; }
    float Volume() { return w.Service<AudioSystem>().Volume(); }

private:
    // Hides by scale and leaves the object active, then returns it so that Add can be chained.
    static GameObject& Hidden(GameObject& o) {
        o.SetLocalScale(0.0f);
        return o;
    }
};

struct LineCase {
    const char* name;
    const char* level;
    const char* line;
};

class ObjectiveLine : public testing::TestWithParam<LineCase> {};

// One frame is enough for both the stored level name and the line to be in place.
TEST_P(ObjectiveLine, IsWrittenForTheLevel) {
    LevelWorld t(GetParam().level);
    t.Frames(1);
    EXPECT_EQ(t.target.nowLevelName, GetParam().level);
    EXPECT_EQ(t.notice.text, GetParam().line);
}

// The level values are matched as spelled here, kdear included. A value outside the six, or an
// empty one, writes no line.
INSTANTIATE_TEST_SUITE_P(Levels, ObjectiveLine,
                         testing::Values(LineCase{"Pig", "kpig", "目标：找到并击杀一只猪！"},
                                         LineCase{"Bear", "kbear", "目标：找到并击杀一只熊！"},
                                         LineCase{"Deer", "kdear", "目标：找到并击杀一只鹿！"},
                                         LineCase{"Bull", "kbull", "目标：找到并击杀一头牛！"},
                                         LineCase{"Goat", "kgoat", "目标：找到并击杀一头山羊！"},
                                         LineCase{"Wolf", "kwolf", "目标：找到并击杀一只狼！"},
                                         LineCase{"Unknown", "kfox", "scene text"},
                                         LineCase{"Empty", "", "scene text"}),
                         CaseName{});

// Two pig kills over three frames change nothing on a bear level. The bear kills then take the
// gold from 5 to 25, and a third bear during ten more frames adds nothing.
TEST(LevelModeTarget, IsWonOnTheTargetKindOnceWith20Gold) {
    LevelWorld t("kbear");
    Prefs::SetInt("GameCredits", 5);
    t.Frames(1);
    t.target.killPigAmount = 2;
    t.Frames(3);
    EXPECT_FALSE(LevelWorld::Shown(t.ok));
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 5);
    // Two bears in one frame still pay once.
    t.target.killBearAmount = 2;
    t.Frames(1);
    EXPECT_TRUE(LevelWorld::Shown(t.ok));
    EXPECT_TRUE(LevelWorld::Shown(t.panel));
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 25);
    EXPECT_TRUE(t.target.isPlay);
    // After the win canDo is false and stays the guard a maintainer should watch: the kill count
    // keeps rising below, yet the gold must not.
    EXPECT_FALSE(t.target.canDo);
    t.target.killBearAmount = 3;
    t.Frames(10);
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 25);
}

// Only 7 gold fits below the int maximum here, so adding 20 must stop at 2147483647 and not wrap
// to a negative balance.
TEST(LevelModeTarget, AWinOnAFullPurseKeepsItFull) {
    LevelWorld t("kbear");
    Prefs::SetInt("GameCredits", 2147483640);
    t.Frames(1);
    t.target.killBearAmount = 1;
    t.Frames(1);
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 2147483647);
}

// The pig kill does not count on a wolf level, so death loses it: the fail text and panel appear,
// the reward text is hidden, the sound goes to 0 and no gold is paid.
TEST(LevelModeTarget, IsLostWhileDeadWithoutAKillOfTheTarget) {
    LevelWorld t("kwolf");
    t.Frames(1);
    t.target.killPigAmount = 1;
    t.move.isFirstDie = true;
    t.Frames(1);
    EXPECT_TRUE(LevelWorld::Shown(t.fail));
    EXPECT_TRUE(LevelWorld::Shown(t.panel));
    EXPECT_FALSE(LevelWorld::Shown(t.reward));
    EXPECT_FALSE(LevelWorld::Shown(t.ok));
    EXPECT_FLOAT_EQ(t.Volume(), 0);
    EXPECT_TRUE(t.target.isPlay);
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 0);
    // Re-applied every frame while the condition holds.
    t.w.Service<AudioSystem>().SetVolume(1);
    // Undoes two effects of the loss by hand, the volume and the hidden reward text, so the next
    // frame has to apply them again.
    t.reward.Object().SetLocalScale(1.0f);
    t.Frames(1);
    EXPECT_FLOAT_EQ(t.Volume(), 0);
    EXPECT_FALSE(LevelWorld::Shown(t.reward));
}

// The order matters: once the win is recorded, five frames of being dead neither show the failure
// nor mute the sound nor touch the 20 gold.
TEST(LevelModeTarget, WinningThenDyingKeepsTheSuccess) {
    LevelWorld t("kdear");
    t.Frames(1);
    t.target.killDearAmount = 1;
    t.Frames(1);
    t.move.isFirstDie = true;
    t.Frames(5);
    EXPECT_TRUE(LevelWorld::Shown(t.ok));
    EXPECT_FALSE(LevelWorld::Shown(t.fail));
    EXPECT_TRUE(LevelWorld::Shown(t.reward));
    EXPECT_FLOAT_EQ(t.Volume(), 1);
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 20);
}

// A loss sets isPlay but does not block a later win. The fail text is not taken back, so both
// texts end up shown.
TEST(LevelModeTarget, ASuccessAfterARevivalIsStillPaid) {
    LevelWorld t("kgoat");
    t.Frames(1);
    t.move.isFirstDie = true;
    t.Frames(1);
    EXPECT_TRUE(t.target.isPlay);
    t.move.isFirstDie = false;
    t.target.killGoatAmount = 1;
    t.Frames(1);
    EXPECT_TRUE(LevelWorld::Shown(t.ok));
    EXPECT_TRUE(LevelWorld::Shown(t.fail));
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 20);
}

// With an empty level neither a kill nor death has any effect: the panel stays hidden, isPlay
// stays false and no gold is paid.
TEST(LevelModeTarget, AnUnknownLevelNeverSucceedsNorFails) {
    LevelWorld t("");
    t.Frames(1);
    t.target.killPigAmount = 1;
    t.move.isFirstDie = true;
    t.Frames(3);
    EXPECT_FALSE(LevelWorld::Shown(t.panel));
    EXPECT_FALSE(t.target.isPlay);
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 0);
}

// Called directly with no frame run, so the sum 7 + 3 is stored at once and isPlay is already true
// on return.
TEST(LevelModeTarget, AddGoldAddsToTheCredits) {
    LevelWorld t("kpig");
    Prefs::SetInt("GameCredits", 7);
    t.target.AddGold(3);
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 10);
    EXPECT_TRUE(t.target.isPlay);
}

// The name is taken up by the first frame. Restart in this world finds no scene it can load, so it
// logs that and returns.
TEST(LvFinal, RemembersTheSceneItStartedIn) {
    WildWorld t;
    LvFinal& final = t.w.Spawn("Final").Add<LvFinal>();
    t.Frames(1);
    EXPECT_EQ(final.curLvName, t.w.Scenes().ActiveSceneName());
    final.Restart();
    EXPECT_TRUE(t.log->Contains("LvFinal no scene to restart"));
}

}  // namespace
}  // namespace prowl::test
