// Move: the order of a frame's steps, the needs and their drain, running, attacking, eating,
// death once per death, revival, pause, water and the ground ray.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/SceneManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/host/HostFixture.h"
#include "game/player/PlayerFixture.h"

namespace prowl {
namespace {

using test::CaseName;
using test::Frame;
using test::PlayerWorld;
using test::ScriptedHostInstalled;

// Mirrors the 0 to 1 range of a bar's fill for expected values: 0.001 less a running frame's
// 0.2/60 would be about -0.0023 and is expected as 0, and a full bar that regains 0.1/60 is
// expected as 1.
float Clamped(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Gives a scene load a target that builds nothing. A scene already registered under the name is
// kept, so tests can call this in any order.
void EnsureScene(const char* name) {
    if (!SceneManager::IsRegistered(name)) SceneManager::Register({name, [](Scene&) {}, {}});
}

// --- death ----------------------------------------------------------------------------------

struct NeedCase {
    const char* name;
    // Fills set before the first frame, so one and the same frame does the set-up, the drain and
    // the death test.
    float hp, hug, thr, ep;
    bool dies;
};
class MoveDeath : public testing::TestWithParam<NeedCase> {};
// isFirstDie reads true once the animal has died, whatever the name suggests, and canOutPut is its
// opposite.
TEST_P(MoveDeath, AnEmptyNeedKillsInTheFrameItEmpties) {
    const NeedCase& c = GetParam();
    PlayerWorld p;
    p.hp.SetFillAmount(c.hp);
    p.hug.SetFillAmount(c.hug);
    p.thr.SetFillAmount(c.thr);
    p.ep.SetFillAmount(c.ep);
    p.Frames(1);
    EXPECT_EQ(p.move.isFirstDie, c.dies);
    EXPECT_EQ(p.death.ActiveSelf(), c.dies);
    EXPECT_EQ(p.move.canOutPut, !c.dies);
}
// A hunger or thirst of 0.0001 is less than one frame's drain (0.01/s × 1/60 s): the drain
// comes before the death test, so the animal dies in that same frame.
INSTANTIATE_TEST_SUITE_P(Needs, MoveDeath, testing::Values(
    NeedCase{"AllFull", 1, 1, 1, 1, false},
    NeedCase{"HealthEmpty", 0, 1, 1, 1, true},
    NeedCase{"HungerRunsOutThisFrame", 1, 0.0001f, 1, 1, true},
    NeedCase{"ThirstRunsOutThisFrame", 1, 1, 0.0001f, 1, true},
    NeedCase{"HungerLowButLeft", 1, 0.001f, 1, 1, false},
    NeedCase{"EnergyEmptyNeverKills", 1, 1, 1, 0, false}),
    CaseName());

// Health stays at 0 after the panel is closed by hand, so what keeps the panel away for five
// frames is isFirstDie, not a recovered bar. The revival clears that flag, and so the last death
// shows the panel again.
TEST(Move, DeathPanelShowsOncePerDeathAndAgainAfterARevival) {
    PlayerWorld p;
    Prefs::SetInt("FuHuoBi", 1);
    p.hp.SetFillAmount(0);
    // A second bar below full shows that the revival refills more than the need that killed.
    p.thr.SetFillAmount(0.4f);
    p.Frames(1);
    ASSERT_TRUE(p.death.ActiveSelf());
    p.death.SetActive(false);
    p.Frames(5);
    EXPECT_FALSE(p.death.ActiveSelf()) << "the panel is shown once per death";
    EXPECT_TRUE(p.move.isFirstDie);

    // No frame runs between the revival and these checks, so the bars can be compared with exactly
    // 1, before any drain.
    p.move.UseFHB();
    for (Image* bar : {&p.hp, &p.hug, &p.thr, &p.ep}) EXPECT_EQ(bar->FillAmount(), 1.0f);
    EXPECT_EQ(Prefs::GetInt("FuHuoBi"), 0);
    EXPECT_FALSE(p.death.ActiveSelf());
    EXPECT_FALSE(p.move.isFirstDie);
    EXPECT_TRUE(p.move.canOutPut);
    // With the bars full again, the next frame must not take the revived animal for dead.
    p.Frames(1);
    EXPECT_FALSE(p.move.isFirstDie);

    p.hp.SetFillAmount(0);
    p.Frames(1);
    EXPECT_TRUE(p.death.ActiveSelf());
}

TEST(Move, RevivalWithoutACoinDoesNothing) {
    PlayerWorld p;
    p.hp.SetFillAmount(0);
    p.hug.SetFillAmount(0.5f);
    p.Frames(1);
    p.move.UseFHB();
    EXPECT_TRUE(p.move.isFirstDie);
    EXPECT_TRUE(p.death.ActiveSelf());
    // The frame of the death drained 0.01/60 from hunger, leaving it just under 0.5; a revival
    // that went through would have put it at 1.
    EXPECT_LT(p.hug.FillAmount(), 0.5f);
    // The refused revival must not write the coin count either, not even as 0.
    EXPECT_FALSE(Prefs::HasKey("FuHuoBi"));
}

// What selects level mode here is an object named MissionState in the scene. It is spawned before
// the first frame, which finds it and hides it by scale 0; a death then sets the scale to 1 and
// leaves the death panel inactive.
TEST(Move, LevelModeShowsTheResultPanelInsteadOfTheDeathPanel) {
    PlayerWorld p;
    Image& mission = p.w.Spawn("MissionState").Add<Image>();
    p.Frames(1);
    EXPECT_EQ(mission.Object().LocalScale().x, 0.0f);
    EXPECT_TRUE(p.move.MissionState == &mission);
    p.thr.SetFillAmount(0);
    p.Frames(1);
    EXPECT_EQ(mission.Object().LocalScale().x, 1.0f);
    EXPECT_FALSE(p.death.ActiveSelf());
}

// The offer of a death (the host's cue "100" with the notice request) waits 1.5 s of real
// time behind the death panel, and is dropped when a revival has taken that panel away.
struct OfferCase {
    const char* name;
    bool reviveAfterASecond;
    bool dieAgain;
    // Both counts are running totals since the host's calls were cleared, not offers per interval.
    int offersAfterTwoSeconds;
    int offersAfterFourSeconds;
};
class MoveDeathOffer : public testing::TestWithParam<OfferCase> {};
// In the last case the first death is at 0 s, the revival and second death at about 1 s. The first
// offer, due at 1.5 s, must be dropped although a death panel is up again by then, which is why
// the count at 2 s is 0. The second falls due at about 2.5 s and is counted at 4 s.
TEST_P(MoveDeathOffer, ComesBehindTheDeathPanelWhileItIsUp) {
    const OfferCase& c = GetParam();
    // Declared before the world, so it is built first and destroyed last, and the world never
    // outlives the scripted host.
    ScriptedHostInstalled installed;
    PlayerWorld p;
    p.w.Spawn("OrvaPay").Add<OrvaPay>();
    Prefs::SetInt("FuHuoBi", 1);
    p.Frames(1);
    // Drops what the set-up and the first frame sent, so that the counts below start at the death.
    installed.host->Clear();
    const auto offers = [&] {
        return std::ranges::count(installed.host->Calls(), HostCall{"qorToJava_msg", "100"});
    };

    p.hp.SetFillAmount(0);
    p.Frames(1);
    ASSERT_TRUE(p.death.ActiveSelf());
    EXPECT_EQ(offers(), 0) << "the death panel reads first";
    p.Frames(60);
    EXPECT_EQ(offers(), 0);
    if (c.reviveAfterASecond) p.move.UseFHB();
    // This only empties the bar; the death itself comes in the first of the next 60 frames.
    if (c.dieAgain) p.hp.SetFillAmount(0);
    p.Frames(60);   // two seconds after the first death
    EXPECT_EQ(offers(), c.offersAfterTwoSeconds);
    p.Frames(120);
    EXPECT_EQ(offers(), c.offersAfterFourSeconds);
}
INSTANTIATE_TEST_SUITE_P(Deaths, MoveDeathOffer, testing::Values(
    OfferCase{"PanelStaysUp", false, false, 1, 1},
    OfferCase{"RevivedBeforeTheOffer", true, false, 0, 0},
    OfferCase{"RevivedAndDeadAgain", true, true, 0, 1}),
    CaseName());

// --- the first frame ------------------------------------------------------------------------

TEST(Move, FirstFramePlacesAtASpawnPointAndHidesThePanels) {
    // The pictures, the bar and the volume are put in a wrong state first, so the checks fail if
    // the frame merely leaves things as they were. Any of the three points is accepted, since the
    // test does not fix which one is chosen.
    PlayerWorld p;
    // The points lie at 10, 20 and 30 along x, so they differ from each other and none is the
    // origin.
    for (int i = 0; i < 3; ++i) p.spawns[static_cast<size_t>(i)]->SetPosition({10.0f * (i + 1), 0, 5});
    p.eatBar.SetFillAmount(0.7f);
    AudioListener::SetVolume(0);
    p.Frames(1);
    const Vec3 at = p.predator.Position();
    EXPECT_TRUE(at == p.spawns[0]->Position() || at == p.spawns[1]->Position() || at == p.spawns[2]->Position());
    EXPECT_FALSE(p.drink.ActiveSelf());
    EXPECT_TRUE(p.move.drinkPic == &p.drink);
    EXPECT_EQ(p.pause.Object().LocalScale().x, 0.0f);
    EXPECT_FALSE(p.death.ActiveSelf());
    EXPECT_EQ(p.eatBar.FillAmount(), 0.0f);
    EXPECT_TRUE(p.move.ad == &p.feet);
    EXPECT_TRUE(p.move.hpBar == &p.hp);
    EXPECT_EQ(AudioListener::Volume(), 1.0f);
}

// --- drain rates ------------------------------------------------------------------------------

struct DrainCase {
    const char* name;
    int level, hugLv, thirstLv, epLv;
    // Fill lost per second, where 1 is a whole bar.
    float hugRate, thirstRate, epRate;
};
class MoveDrain : public testing::TestWithParam<DrainCase> {};
// Running forward is what makes energy drain; standing still it would rise. The bars are checked
// against the same frame's rates, so the levels must be read before the drain is applied.
TEST_P(MoveDrain, RatesComeFromTheLevelSums) {
    const DrainCase& c = GetParam();
    PlayerWorld p;
    Prefs::SetInt("PlayerLevel", c.level);
    Prefs::SetInt("PlayerHugLv", c.hugLv);
    Prefs::SetInt("PlayerThirstyLv", c.thirstLv);
    Prefs::SetInt("PlayerEpLv", c.epLv);
    p.Kit().Hold("runButton");
    p.Kit().SetAxis("Vertical", 1);
    p.Frames(1);
    EXPECT_NEAR(p.move.HugReduceAmount, c.hugRate, 1e-7);
    EXPECT_NEAR(p.move.thirstyReduceAmount, c.thirstRate, 1e-7);
    EXPECT_NEAR(p.move.EpReduceAmount, c.epRate, 1e-6);
    EXPECT_NEAR(p.hug.FillAmount(), 1 - c.hugRate * Frame, 1e-6);
    EXPECT_NEAR(p.thr.FillAmount(), 1 - c.thirstRate * Frame, 1e-6);
    EXPECT_NEAR(p.ep.FillAmount(), 1 - c.epRate * Frame, 1e-6);
}
// The expected rates follow 0.5 / (50 + level + upgrade) for hunger and thirst and 10 / (50 +
// level + upgrade) for energy. With level 10 and 40 hunger upgrades, hunger gives 0.5/100 = 0.005,
// while thirst and energy, without upgrades, give 0.5/60 and 10/60.
INSTANTIATE_TEST_SUITE_P(Levels, MoveDrain, testing::Values(
    DrainCase{"FreshInstall", 0, 0, 0, 0, 0.01f, 0.01f, 0.2f},
    DrainCase{"LevelAndHungerUpgrades", 10, 40, 0, 0, 0.005f, 0.5f / 60, 10.0f / 60},
    DrainCase{"EachNeedItsOwnSum", 20, 0, 30, 50, 0.5f / 70, 0.005f, 10.0f / 120}),
    CaseName());

// At 0.01 a second a full bar lasts 100 s, which is 2000 steps of 0.05 s. The checks sit four
// steps before and four after that point, leaving room for the rounding that 2000 small
// subtractions add up. Energy stays at 1 because nothing here runs or attacks.
TEST(Move, FreshInstallEmptiesHungerAndThirstInOneHundredSeconds) {
    PlayerWorld p;
    constexpr float Step = 0.05f;
    p.Frames(1996, Step);  // 99.8 s
    EXPECT_GT(p.hug.FillAmount(), 0.0f);
    EXPECT_GT(p.thr.FillAmount(), 0.0f);
    EXPECT_FALSE(p.move.isFirstDie);
    p.Frames(8, Step);  // 100.2 s
    EXPECT_EQ(p.hug.FillAmount(), 0.0f);
    EXPECT_EQ(p.thr.FillAmount(), 0.0f);
    EXPECT_TRUE(p.move.isFirstDie);
    EXPECT_EQ(p.ep.FillAmount(), 1.0f);
}

// The rates are worked out anew in each frame rather than kept from the start: 50 upgrades turn
// 0.5/50 into 0.5/100 without a restart.
TEST(Move, AChangedLevelTakesEffectInTheNextFrame) {
    PlayerWorld p;
    p.Frames(1);
    EXPECT_FLOAT_EQ(p.move.HugReduceAmount, 0.01f);
    Prefs::SetInt("PlayerHugLv", 50);
    p.Frames(1);
    EXPECT_FLOAT_EQ(p.move.HugReduceAmount, 0.005f);
}

// --- running --------------------------------------------------------------------------------

struct RunCase {
    const char* name;
    float energy;
    bool runHeld;
    float vertical;
    float speed;  // units per second along the facing
    bool runPose, isRun;
    float pitch;
};
class MoveRun : public testing::TestWithParam<RunCase> {};
// The results do not share one condition. Speed and the run pose need a forward axis and energy
// left after the drain, while isRun and the footstep pitch follow the held button even standing or
// backwards, but need more energy than the speed does.
TEST_P(MoveRun, RunsAtSevenAndExhaustedAtTwo) {
    const RunCase& c = GetParam();
    PlayerWorld p;
    p.ep.SetFillAmount(c.energy);
    if (c.runHeld) p.Kit().Hold("runButton");
    p.Kit().SetAxis("Vertical", c.vertical);
    p.Frames(1);
    // The animal starts at z = 0 facing +z, so the distance of this single frame divided by its
    // length is the speed.
    EXPECT_NEAR(p.predator.Position().z / Frame, c.speed, 1e-3);
    EXPECT_EQ(p.Anim("run"), c.runPose);
    EXPECT_EQ(p.move.isRun, c.isRun);
    EXPECT_FLOAT_EQ(p.feet.Pitch(), c.pitch);
    // Energy is spent only when the button is held and the axis points forward; otherwise it comes
    // back at 0.1 a second.
    const bool forward = c.runHeld && c.vertical > 0;
    EXPECT_NEAR(p.ep.FillAmount(), Clamped(c.energy + (forward ? -0.2f : 0.1f) * Frame), 1e-6);
}
// A forward running frame costs 0.2/60, about 0.0033. From 0.005 some 0.0017 is left, enough for
// speed 7 but too little for isRun; from 0.001 nothing is left, and the speed is 2 in that same
// frame. Without the run button the speed is 0, as Move does not do the walking.
INSTANTIATE_TEST_SUITE_P(Energy, MoveRun, testing::Values(
    RunCase{"FullEnergy", 1, true, 1, 7, true, true, 1.6f},
    RunCase{"Exhausted", 0, true, 1, 2, false, false, 0.6f},
    RunCase{"BelowOneHundredth", 0.005f, true, 1, 7, true, false, 0.6f},
    RunCase{"RunsOutThisFrame", 0.001f, true, 1, 2, false, false, 0.6f},
    RunCase{"HeldStanding", 1, true, 0, 0, false, true, 1.6f},
    RunCase{"HeldBackwards", 1, true, -1, 0, false, true, 1.6f},
    RunCase{"WalkingIsNotMovesJob", 1, false, 1, 0, false, false, 0.6f}),
    CaseName());

// --- attacking ------------------------------------------------------------------------------

struct AttackCase {
    const char* name;
    float energy;
    bool canAtk;
    bool attacks;
};
class MoveAttack : public testing::TestWithParam<AttackCase> {};
// The energy limit is inclusive: exactly 0.1 still pays for a bite, 0.09 does not. A bite uses up
// canAtk, while a refused press must leave it as it was.
TEST_P(MoveAttack, APressNeedsATenthOfEnergyAndTheClock) {
    const AttackCase& c = GetParam();
    PlayerWorld p;
    p.ep.SetFillAmount(c.energy);
    p.move.canAtk = c.canAtk;
    p.Kit().Hold("atkButton");
    p.Frames(1);
    EXPECT_EQ(p.Anim("atk"), c.attacks);
    EXPECT_EQ(p.move.canAtk, c.canAtk && !c.attacks);
    EXPECT_EQ(p.bite.IsPlaying(), c.attacks);
    // Standing still, the energy comes back after the attack's cost in the same frame.
    EXPECT_NEAR(p.ep.FillAmount(), Clamped(c.energy - (c.attacks ? 0.1f : 0) + 0.1f * Frame), 1e-6);
}
INSTANTIATE_TEST_SUITE_P(Energy, MoveAttack, testing::Values(
    AttackCase{"NineHundredths", 0.09f, true, false},
    AttackCase{"OneTenthLeavesNothing", 0.1f, true, true},
    AttackCase{"Full", 1, true, true},
    AttackCase{"ClockNotTicked", 1, false, false}),
    CaseName());

// The clock is set to 0.9 and then left to run through eight frames, about 0.13 s. It passes its
// interval after 0.1 s and starts over near 0.03, hence the limit of 0.05. Had the bite reset it,
// canAtk would still be false at the end.
TEST(Move, TheAttackClockRunsFreelyAndIsNotRestartedByABite) {
    PlayerWorld p;
    p.move.atkS = 0.9f;
    p.Kit().Hold("atkButton");
    p.Frames(1);
    ASSERT_TRUE(p.Anim("atk"));
    ASSERT_FALSE(p.move.canAtk);
    p.Kit().Release("atkButton");
    p.Frames(1);
    EXPECT_FALSE(p.Anim("atk"));
    EXPECT_GT(p.move.atkS, 0.9f) << "the bite left the clock running";

    p.Kit().Hold("atkButton");
    p.Frames(1);
    EXPECT_FALSE(p.Anim("atk")) << "refused until the clock ticks";
    // The button has to come up here, because the last bite below needs a new press and not a
    // continued hold.
    p.Kit().Release("atkButton");
    // 0.1 s of physics steps from 0.9 reach the interval: far sooner than a restarted clock.
    p.Frames(5);
    EXPECT_TRUE(p.move.canAtk);
    EXPECT_LT(p.move.atkS, 0.05f);
    p.Kit().Hold("atkButton");
    p.Frames(1);
    EXPECT_TRUE(p.Anim("atk"));
}

// --- eating ---------------------------------------------------------------------------------

TEST(Move, HoldingEatFillsTheBarInAbout091SecondsThenRefillsHealthEveryFrame) {
    // The bar gains 1.1/60 a frame: 54 frames reach 0.99 and the 55th passes 1, so isEat and the
    // health refill come in that frame. Until then health must stay at exactly 0.5.
    PlayerWorld p;
    p.hp.SetFillAmount(0.5f);
    p.Kit().Hold("eatButton");
    p.Frames(54);
    EXPECT_TRUE(p.Anim("eat"));
    EXPECT_NEAR(p.eatBar.FillAmount(), 54 * 1.1f * Frame, 1e-4);
    EXPECT_FALSE(p.move.isEat);
    EXPECT_FLOAT_EQ(p.hp.FillAmount(), 0.5f);
    p.Frames(1);  // 55 frames: 0.917 s
    EXPECT_TRUE(p.move.isEat);
    EXPECT_EQ(p.hp.FillAmount(), 1.0f);

    // Health is lowered again during the same hold to show that the refill repeats and is not a
    // single event when the bar fills.
    p.hp.SetFillAmount(0.2f);
    p.Frames(1);
    EXPECT_EQ(p.hp.FillAmount(), 1.0f);
    EXPECT_TRUE(p.move.isEat);

    p.Kit().Release("eatButton");
    p.Frames(1);
    EXPECT_FALSE(p.move.isEat);
    EXPECT_FALSE(p.Anim("eat"));
    EXPECT_EQ(p.eatBar.FillAmount(), 0.0f);

    p.Kit().Hold("eatButton");
    p.Frames(1);
    EXPECT_NEAR(p.eatBar.FillAmount(), 1.1f * Frame, 1e-6) << "a new hold starts from 0";
}

// The scale of the bar's object decides whether eating is possible. The 90 frames are well past
// the 55 a full bar takes, so slowness cannot explain the empty bar.
TEST(Move, TheEatButtonDoesNothingWhileThePromptIsHidden) {
    PlayerWorld p;
    p.hp.SetFillAmount(0.5f);
    p.eatBar.Object().SetLocalScale(0.0f);
    p.Kit().Hold("eatButton");
    p.Frames(90);
    EXPECT_FALSE(p.move.isEat);
    EXPECT_FALSE(p.Anim("eat"));
    EXPECT_EQ(p.eatBar.FillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(p.hp.FillAmount(), 0.5f);

    p.eatBar.Object().SetLocalScale(1.0f);   // the animal reaches a carcass, the key still down
    p.Frames(56);
    EXPECT_TRUE(p.move.isEat);
}

// --- poses, sounds, buttons -------------------------------------------------------------------

TEST(Move, SteeringPlaysFootstepsAndTheWalkPose) {
    // A sideways axis alone is enough, and its negative sign shows that the size of the deflection
    // counts, not its direction.
    PlayerWorld p;
    p.Kit().SetAxis("Horizontal", -0.5f);
    p.Frames(1);
    EXPECT_TRUE(p.Anim("walk"));
    EXPECT_TRUE(p.feet.IsPlaying());
    EXPECT_FLOAT_EQ(p.feet.Pitch(), 0.6f);
    p.Kit().SetAxis("Horizontal", 0);
    p.Frames(1);
    EXPECT_FALSE(p.Anim("walk"));
    EXPECT_FALSE(p.feet.IsPlaying());
}

// Both buttons stay down through the second frame, which tells a press (jump) from a hold (creep).
TEST(Move, JumpIsThePressFrameOnlyAndCreepFollowsTheHold) {
    PlayerWorld p;
    p.Kit().Hold("jumpButton");
    p.Kit().Hold("creepButton");
    p.Frames(1);
    EXPECT_TRUE(p.Anim("jump"));
    EXPECT_TRUE(p.Anim("creep"));
    EXPECT_TRUE(p.move.isCreep);
    p.Frames(1);
    EXPECT_FALSE(p.Anim("jump"));
    EXPECT_TRUE(p.move.isCreep);
    p.Kit().Release("creepButton");
    p.Frames(1);
    EXPECT_FALSE(p.Anim("creep"));
    EXPECT_FALSE(p.move.isCreep);
}

TEST(Move, HowlFiresTheTriggerAndStartsTheVoice) {
    PlayerWorld p;
    p.Frames(1);
    // The trigger is looked up straight after the call, with no frame in between that might use it
    // up.
    p.move.Howl();
    EXPECT_TRUE(p.voice.IsPlaying());
    EXPECT_NE(p.Parameters().find("howl=true"), std::string::npos) << p.Parameters();
}

// The sound starts on, so the first call switches it off. The second also puts the global volume
// back to 1.
TEST(Move, SoundButtonTogglesPictureAndGlobalVolume) {
    PlayerWorld p;
    Image& button = p.w.Spawn("SoundBt").Add<Image>();
    p.move.soundBTImage = button;
    p.move.soundOn = Sprite::FromPixels("soundOn", 64, 64, std::vector<uint8_t>(64 * 64 * 4, 255));
    p.move.soundOff = Sprite::FromPixels("soundOff", 64, 64, std::vector<uint8_t>(64 * 64 * 4, 255));
    p.Frames(1);
    p.move.SoundControll();
    EXPECT_EQ(button.SpriteName(), "soundOff");
    EXPECT_FALSE(p.move.isSoundOn);
    EXPECT_EQ(AudioListener::Volume(), 0.0f);
    p.move.SoundControll();
    EXPECT_EQ(button.SpriteName(), "soundOn");
    EXPECT_TRUE(p.move.isSoundOn);
    EXPECT_EQ(AudioListener::Volume(), 1.0f);
}

struct HitCase {
    const char* name;
    int level, hpLv;
    float hit, loss;
};
class MoveHit : public testing::TestWithParam<HitCase> {};
// The expected loss is hit × 50 / (50 + level + upgrades): a sum of 50 turns 0.2 into 0.1, and a
// sum of 150 turns 0.4 into 0.1. Health has no drain of its own, so the whole drop comes from the
// hit.
TEST_P(MoveHit, AHitShrinksWithTheHealthLevelSum) {
    const HitCase& c = GetParam();
    PlayerWorld p;
    Prefs::SetInt("PlayerLevel", c.level);
    Prefs::SetInt("PlayerHpLv", c.hpLv);
    p.Frames(1);
    p.move.BeHited(c.hit);
    EXPECT_NEAR(1 - p.hp.FillAmount(), c.loss, 1e-6);
}
INSTANTIATE_TEST_SUITE_P(Levels, MoveHit, testing::Values(
    HitCase{"LevelZero", 0, 0, 0.2f, 0.2f},
    HitCase{"SumFiftyHalves", 20, 30, 0.2f, 0.1f},
    HitCase{"UpgradesAlone", 0, 150, 0.4f, 0.1f}),
    CaseName());

TEST(Move, EatFoodAndHealthRegainWriteTheirBars) {
    PlayerWorld p;
    p.hug.SetFillAmount(0.5f);
    p.hp.SetFillAmount(0.5f);
    p.Frames(1);
    // Read after the frame, because hunger has already drained a little from 0.5 by then.
    const float hunger = p.hug.FillAmount();
    p.move.EatFood();
    EXPECT_NEAR(p.hug.FillAmount(), hunger + 0.2f, 1e-6);
    p.move.HPAdd();  // between frames the frame time is the last one's
    EXPECT_NEAR(p.hp.FillAmount(), 0.5f + 0.1f * Frame, 1e-6);
}

// --- pause and leaving ----------------------------------------------------------------------

TEST(Move, PauseHoldsTheNeedsWhileTheControlsKeepWorking) {
    // Pausing sets the time scale to 0 while frames go on. The needs drain by scaled time and so
    // must stay exactly equal, whereas the buttons are still read.
    PlayerWorld p;
    p.Frames(1);
    p.move.Pause();
    EXPECT_EQ(p.pause.Object().LocalScale().x, 1.0f);
    EXPECT_EQ(Time::Scale(), 0.0f);
    const float hunger = p.hug.FillAmount(), thirst = p.thr.FillAmount();
    p.Kit().Hold("creepButton");
    p.Frames(30);
    EXPECT_EQ(p.hug.FillAmount(), hunger);
    EXPECT_EQ(p.thr.FillAmount(), thirst);
    EXPECT_TRUE(p.move.isCreep);
    p.move.Resume();
    EXPECT_EQ(p.pause.Object().LocalScale().x, 0.0f);
    EXPECT_EQ(Time::Scale(), 1.0f);
    p.Frames(1);
    EXPECT_LT(p.hug.FillAmount(), hunger);
}

TEST(Move, BackToMenuFromPauseKeepsLevelAndExperience) {
    PlayerWorld p;
    EnsureScene("Menu");
    Prefs::SetInt("PlayerLevel", 7);
    Prefs::SetInt("PlayerExp", 12);
    p.Frames(1);
    p.move.Pause();
    // Leaving from a pause must restore the time scale at once, or the menu would start with time
    // stopped. The scene itself changes in the next frame.
    p.move.BackToMenu();
    EXPECT_EQ(Time::Scale(), 1.0f);
    p.Frames(1);
    EXPECT_EQ(p.w.Scenes().ActiveSceneName(), "Menu");
    EXPECT_EQ(Prefs::GetInt("PlayerLevel"), 7);
    EXPECT_EQ(Prefs::GetInt("PlayerExp"), 12);
    EXPECT_EQ(Prefs::GetInt("GameCredits"), 0);
}

// --- physics: the ground ray and water -----------------------------------------------------------

struct GroundCase {
    const char* name;
    float height;  // of the animal above the ground's top
    float vertical;
    bool idle;
};
class MoveGround : public testing::TestWithParam<GroundCase> {};
// Despite its name, the Idle parameter is true while the animal stands on the ground with the axis
// pushed, and false when the axis is at 0.
TEST_P(MoveGround, IdleNeedsTheGroundRayAndAForwardOrBackAxis) {
    const GroundCase& c = GetParam();
    PlayerWorld p;
    p.w.Spawn("Ground").Add<BoxCollider>([](BoxCollider& b) { b.size = {40, 1, 40}; });  // top at 0.5
    // All the spawn points get the same place, since the first frame moves the animal to one of
    // them and the height must not depend on which.
    for (GameObject* s : p.spawns) s->SetPosition({0, 0.5f + c.height, 0});
    p.Kit().SetAxis("Vertical", c.vertical);
    p.Frames(1);
    EXPECT_EQ(p.Anim("Idle"), c.idle);
}
INSTANTIATE_TEST_SUITE_P(Heights, MoveGround, testing::Values(
    GroundCase{"StandingWalking", 0.1f, -1, true},
    GroundCase{"HighAbove", 2, 1, false},
    GroundCase{"StandingStill", 0.1f, 0, false}),
    CaseName());

struct WaterCase {
    // Serves as the case's name and also as the name of the water object, which is what decides
    // whether the drink button shows.
    const char* name;
    bool shows;
};
class MoveWater : public testing::TestWithParam<WaterCase> {};
TEST_P(MoveWater, StandingInWaterShowsTheDrinkButton) {
    const WaterCase& c = GetParam();
    PlayerWorld p;
    // The capsule spans y from 0.1 to 1.3 and the water y from -1 to 1 and z from 17 to 23. They
    // overlap with the animal at z = 20 and are far apart at the origin.
    p.predator.Add<CapsuleCollider>([](CapsuleCollider& k) {
        k.radius = 0.4f;
        k.height = 1.2f;
        k.center = {0, 0.7f, 0};
    });
    GameObject& water = p.w.Spawn(c.name);
    water.SetPosition({0, 0, 20});
    water.Add<BoxCollider>([](BoxCollider& b) {
        b.size = {6, 2, 6};
        b.isTrigger = true;
    });
    // These frames must come before the move into the water, because the first one places the
    // animal at a spawn point and would undo it. Running three each time gives the physics steps
    // time to report the contact.
    p.Frames(3);
    ASSERT_FALSE(p.drink.ActiveSelf());
    p.predator.SetPosition({0, 0, 20});
    p.Frames(3);
    EXPECT_EQ(p.drink.ActiveSelf(), c.shows);
    p.predator.SetPosition({0, 0, 0});
    p.Frames(3);
    EXPECT_FALSE(p.drink.ActiveSelf());
}
INSTANTIATE_TEST_SUITE_P(Names, MoveWater, testing::Values(
    WaterCase{"wc1", true}, WaterCase{"wc2", true}, WaterCase{"pond", false}),
    CaseName());

}  // namespace
}  // namespace prowl
