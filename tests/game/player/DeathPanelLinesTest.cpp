// The death panel's lines: why the animal died, what the run is worth, and the revival
// button that needs a coin.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/player/DeathPanelLines.h"
#include "game/player/Items.h"
#include "game/player/PlayerFixture.h"

namespace prowl {
namespace {

using test::CaseName;
using test::PlayerWorld;

// Checks three components that rewrite their text as frames run: DeathReason from the cause held
// by the player's move, RunWorth from the level in Items, and ReviveButton from the stored
// "FuHuoBi" count. Each test therefore changes a bar, the experience or the count, runs one frame
// and then reads the text. The cause is fixed at the moment of death and stays until UseFHB clears
// it.
struct CauseCase {
    const char* name;
    float hp, hug, thr;
    DeathCause cause;
    const char* startOfLine;
};
class DeathReasonLine : public testing::TestWithParam<CauseCase> {};
TEST_P(DeathReasonLine, NamesTheNeedThatRanOutUntilARevival) {
    const CauseCase& c = GetParam();
    PlayerWorld p;
    Text& line = p.w.Spawn("DeathReason").Add<Text>();
    line.Object().Add<DeathReason>([&](DeathReason& r) { r.player = p.move; });
    Prefs::SetInt("FuHuoBi", 1);
    p.Frames(1);
    EXPECT_EQ(line.text, "");
    p.hp.SetFillAmount(c.hp);
    p.hug.SetFillAmount(c.hug);
    p.thr.SetFillAmount(c.thr);
    p.Frames(1);
    EXPECT_EQ(p.move.CauseOfDeath(), c.cause);
    // rfind from position 0 returns 0 only if the line starts with the expected words; what
    // follows them is left open.
    EXPECT_EQ(line.text.rfind(c.startOfLine, 0), 0u) << line.text;
    // Wounds win when hp and hunger are empty together, so a cause worked out afresh each frame
    // would turn the Hunger case into Wounds here.
    p.hp.SetFillAmount(0);   // a later empty bar does not change what killed it
    p.Frames(1);
    EXPECT_EQ(p.move.CauseOfDeath(), c.cause);

    p.move.UseFHB();
    p.Frames(1);
    EXPECT_EQ(p.move.CauseOfDeath(), DeathCause::None);
    EXPECT_EQ(line.text, "");
}
INSTANTIATE_TEST_SUITE_P(Needs, DeathReasonLine, testing::Values(
    CauseCase{"Hunger", 1, 0, 1, DeathCause::Hunger, "饿死了"},
    CauseCase{"Thirst", 1, 1, 0, DeathCause::Thirst, "渴死了"},
    CauseCase{"Wounds", 0, 1, 1, DeathCause::Wounds, "伤重而死"},
    CauseCase{"WoundsBeforeHunger", 0, 0, 1, DeathCause::Wounds, "伤重而死"}),
    CaseName());

TEST(RunWorth, ShowsThePayoutOfTheLevelReached) {
    PlayerWorld p;
    Prefs::SetInt("PlayerLevel", 7);
    Items& items = p.w.Spawn("GameManager").Add<Items>();
    Text& line = p.w.Spawn("RunWorth").Add<Text>();
    line.Object().Add<RunWorth>([&](RunWorth& r) { r.items = items; });
    p.Frames(1);
    EXPECT_EQ(line.text, "本局价值 17 金币");
    // A level costs level * 5 + 20, so 7, 8 and 9 cost 55, 60 and 65, and the sum ends exactly on
    // level 10.
    items.LevelUp(55 + 60 + 65);   // 7 → 10
    p.Frames(1);
    EXPECT_EQ(line.text, "本局价值 33 金币");
}

TEST(ReviveButton, GreysOutAndAsksForACoinWithoutOne) {
    PlayerWorld p;
    GameObject& button = p.w.Spawn("FuHuoBt");
    Image& picture = button.Add<Image>([](Image& i) { i.color = Color::Rgb(232, 176, 64); });
    Button& click = button.Add<Button>();
    Text& caption = p.w.Spawn("Caption", &button).Add<Text>();
    button.Add<ReviveButton>([&](ReviveButton& r) { r.caption = caption; });
    p.Frames(1);
    EXPECT_EQ(caption.text, "需要复活币");
    EXPECT_FALSE(click.interactable);
    // Only a change of colour is asked for here, but the return below must be exact, so the button
    // has to keep its first colour.
    EXPECT_NE(picture.color, Color::Rgb(232, 176, 64));

    Prefs::SetInt("FuHuoBi", 2);
    p.Frames(1);
    EXPECT_EQ(caption.text, "复活");
    EXPECT_TRUE(click.interactable);
    EXPECT_EQ(picture.color, Color::Rgb(232, 176, 64));
}

}  // namespace
}  // namespace prowl
