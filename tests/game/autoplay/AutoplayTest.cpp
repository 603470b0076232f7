// The built-in player in free roam: its first minute's hunt, drinking, a restart after a death,
// the controls it lets go of; and the meter that watches it.
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "engine/GameObject.h"
#include "engine/input/ControlKit.h"
#include "engine/input/Input.h"
#include "game/autoplay/Autoplay.h"
#include "game/autoplay/HuntMeter.h"
#include "game/modes/LevelModeTarget.h"
#include "game/player/Move.h"
#include "game/player/StatBars.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

constexpr float Dt = 1.0f / 60.0f;

/// Free roam (or `scene`) from seed `seed`, played by the autoplay with a meter beside it.
struct AutoplayRun {
    // `session` is declared before the two pointers, so it exists when this body fills them. The
    // scene is started first, then the player is installed in its world, and the meter shares the
    // player's object.
    explicit AutoplayRun(uint64_t seed, const char* scene = "GameScene") : session(Parts(seed)) {
        session.Start(scene);
        autoplay = &Autoplay::Install(session.GetWorld(), seed);
        meter = &autoplay->Object().Add<HuntMeter>();
    }
    static SessionParts Parts(uint64_t seed) {
        SessionParts parts;
        parts.seed = seed;
        parts.prepareInline = true;
        return parts;
    }
    // The cast keeps whole frames only, so the time played can fall short of `s` by up to a frame,
    // and an `s` shorter than one frame plays nothing.
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(s / Dt); i < n; ++i) session.Tick(Dt);
    }
    // Looked up afresh on each call, because a restart replaces the player object; a pointer kept
    // from before is good only for comparing.
    GameObject* Player() { return session.GetWorld().FindWithTag("Player"); }

    GameSession session;
    Autoplay* autoplay = nullptr;
    HuntMeter* meter = nullptr;
};

class FirstMinute : public testing::TestWithParam<int> {};

// Bounds rather than exact counts, since each seed plays out its own hunt; deaths and time in
// water must be zero for every seed.
TEST_P(FirstMinute, KillsAndEats) {
    AutoplayRun run(static_cast<uint64_t>(GetParam()));
    run.Seconds(60);
    const HuntMeter::Figures& f = run.meter->Result();
    EXPECT_GE(f.kills, 1);
    EXPECT_GE(f.meals, 1);
    EXPECT_GE(f.firstKill, 0);
    EXPECT_EQ(f.deaths, 0);
    EXPECT_EQ(f.inWater, 0);
    EXPECT_GT(run.Player()->Get<Move>()->attacks, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FirstMinute, testing::Values(1, 2, 3));

TEST(Autoplay, GoesToTheWaterAndDrinksWhenThirsty) {
    AutoplayRun run(2);
    run.Seconds(1);
    // The bar shows what is left, not the need: 0.3 is thirsty, and only a drink brings it back
    // above 0.9.
    StatBars::Set(StatBars::Find(StatBars::Thirst), 0.3f);
    bool drank = false;
    // Checked after each second and stopped at the first full bar, so thirst setting in again
    // later cannot hide the drink.
    for (int second = 0; second < 90 && !drank; ++second) {
        run.Seconds(1);
        drank = StatBars::Fill(StatBars::Find(StatBars::Thirst)) > 0.9f;
    }
    EXPECT_TRUE(drank);
}

TEST(Autoplay, RestartsARunThatEndedInDeath) {
    AutoplayRun run(1);
    run.Seconds(1);
    GameObject* first = run.Player();
    StatBars::Set(StatBars::Find(StatBars::Health), 0);
    // Long enough for the player to notice the death but not to act on it: the aim is already
    // Revive, and the new run comes within the next three seconds.
    run.Seconds(1);
    EXPECT_EQ(run.autoplay->CurrentAim(), Autoplay::Aim::Revive);
    run.Seconds(3);
    ASSERT_NE(run.Player(), nullptr);
    EXPECT_NE(run.Player(), first);   // a new run in a new scene
    EXPECT_FALSE(run.Player()->Get<Move>()->isFirstDie);
    // Reading the meter here also shows that its object outlives the scene the first run was
    // played in.
    EXPECT_EQ(run.meter->Result().deaths, 1);
}

struct CoinCase {
    const char* name;
    bool useRevivalCoins;
    bool revived;   // the same run goes on; otherwise a new one starts
    int coinsLeft;
};
class DeathWithACoin : public testing::TestWithParam<CoinCase> {};

// Both cases die with one coin in store. Spending it keeps the same player object and leaves 0
// coins; otherwise a different player object appears and the coin is still there.
TEST_P(DeathWithACoin, RevivesOnlyWhenItMaySpendIt) {
    AutoplayRun run(1);
    run.autoplay->useRevivalCoins = GetParam().useRevivalCoins;
    Prefs::SetInt("FuHuoBi", 1);
    run.Seconds(1);
    GameObject* first = run.Player();
    StatBars::Set(StatBars::Find(StatBars::Health), 0);
    run.Seconds(4);
    ASSERT_NE(run.Player(), nullptr);
    EXPECT_EQ(run.Player() == first, GetParam().revived);
    EXPECT_FALSE(run.Player()->Get<Move>()->isFirstDie);
    EXPECT_EQ(Prefs::GetInt("FuHuoBi"), GetParam().coinsLeft);
}

INSTANTIATE_TEST_SUITE_P(Choices, DeathWithACoin,
                         testing::Values(CoinCase{"Spends", true, true, 0}, CoinCase{"Keeps", false, false, 1}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(Autoplay, WinsALevelByItsKindAndPlaysItAgain) {
    AutoplayRun run(2, "LevelMode");
    Prefs::SetString("LevelName", "kwolf");   // read on the level's first frame
    GameObject* first = run.Player();
    int gold = Prefs::GetInt("GameCredits");
    // Ends when the player object is replaced, which marks the restart, or after 180 s. Stopping
    // there leaves no time for a second win to add to the gold compared below.
    for (int second = 0; second < 180 && run.Player() == first; ++second) run.Seconds(1);
    EXPECT_EQ(Prefs::GetInt("GameCredits"), gold + LevelModeTarget::Reward);   // won once
    ASSERT_NE(run.Player(), nullptr);
    EXPECT_NE(run.Player(), first);   // and started again
    EXPECT_EQ(run.session.GetWorld().Scenes().ActiveSceneName(), "LevelMode");
}

TEST(Autoplay, LetsGoOfEveryControlWhenSwitchedOff) {
    AutoplayRun run(3);
    run.Seconds(5);
    const ControlKit& kit = run.session.GetWorld().Service<Input>().Kit();
    // Without a control held at this point, the zero checks after switching off would pass without
    // proving anything.
    ASSERT_NE(kit.Axis("Vertical"), 0);
    run.autoplay->SetEnabled(false);
    run.Seconds(0.1f);
    EXPECT_EQ(kit.Axis("Vertical"), 0);
    EXPECT_EQ(kit.Axis("Horizontal"), 0);
    for (const char* button : {"runButton", "creepButton", "atkButton", "eatButton", "drinkButton"})
        EXPECT_FALSE(kit.ButtonHeld(button)) << button;
}

}  // namespace
}  // namespace prowl
