// Building controllers: defaults, name resolution and the lines logged for content mistakes.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Log.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipSampling.h"

namespace prowl::test {
namespace {

// Checks building an animator controller and, apart from that, the sampling of clips. The builder
// tests add parameters, layers, states and transitions by name, then read back the indices those
// names turned into. Where a name is wrong, LogCapture collects the logged lines, and a test
// compares them as one ordered list. The sampling tests need no controller: they map a playing
// time into a clip and then interpolate between keys.
struct LogCapture {
    std::shared_ptr<CaptureSink> sink = std::make_shared<CaptureSink>();
    LogCapture() { Debug::AddSink(sink); }
    ~LogCapture() { Debug::RemoveSink(sink); }
};

// States and parameters are numbered from 0 in the order they are added, so idle, walk and die
// become 0, 1 and 2. The names "walk" and "die" serve both a state and a parameter without
// clashing.
TEST(AnimatorController, BuilderResolvesNamesAsGiven) {
    AnimatorController c;
    c.AddBool("walk");
    c.AddTrigger("die");
    c.AddFloat("pace", 0.5f);
    auto& base = c.AddLayer("Base");
    base.AddState("idle");
    base.AddState("walk").Speed(2);
    base.AddState("die");
    base.AddTransition("idle", "walk").When("walk", true).Blend(0.15f);
    base.AddTransition("walk", "idle").WhenLess("pace", 0.1f).ExitTime(0.5f);
    base.AddAnyStateTransition("die").WhenTrigger("die");

    // No default was chosen yet, so the first state added is the one to start in.
    EXPECT_EQ(base.DefaultState(), 0);
    EXPECT_EQ(c.Parameters()[2].defaultValue, 0.5f);
    EXPECT_EQ(base.States()[1].speed, 2);
    const AnimatorTransition& toWalk = base.States()[0].transitions[0];
    EXPECT_EQ(toWalk.destination, 1);
    ASSERT_EQ(toWalk.conditions.size(), 1u);
    EXPECT_EQ(toWalk.conditions[0].parameter, 0);
    EXPECT_EQ(toWalk.conditions[0].mode, AnimatorConditionMode::True);
    EXPECT_FLOAT_EQ(toWalk.blendTime, 0.15f);
    // Without an ExitTime call the flag stays off, and the transition depends on its conditions
    // alone.
    EXPECT_FALSE(toWalk.hasExitTime);
    const AnimatorTransition& toIdle = base.States()[1].transitions[0];
    EXPECT_TRUE(toIdle.hasExitTime);
    EXPECT_FLOAT_EQ(toIdle.exitTime, 0.5f);
    EXPECT_EQ(toIdle.conditions[0].mode, AnimatorConditionMode::Less);
    ASSERT_EQ(base.AnyStateTransitions().size(), 1u);
    // A transition from any state belongs to no single state, so it sits in the layer's own list
    // with -1 as its source.
    EXPECT_EQ(base.AnyStateTransitions()[0].source, -1);
    EXPECT_EQ(base.AnyStateTransitions()[0].destination, 2);
    base.SetDefaultState("walk");
    EXPECT_EQ(base.DefaultState(), 1);
}

// Each mistake is logged while the controller is being built, and building goes on. A repeated
// parameter or state is dropped in favour of the first one.
TEST(AnimatorController, ContentMistakesAreLoggedAndNeverFire) {
    LogCapture log;
    AnimatorController c;
    c.AddBool("walk");
    c.AddBool("walk");
    auto& base = c.AddLayer("Base");
    base.AddState("idle");
    base.AddState("idle");
    // The unknown destination drops the transition, but AddTransition still returns something to
    // chain on, so When can follow.
    base.AddTransition("idle", "jmp").When("walk", true);
    // Two different mistakes in one chain: a name that does not exist, and a bool used as a
    // trigger.
    base.AddTransition("idle", "idle").When("wlak", true).WhenTrigger("walk");
    base.SetDefaultState("run");

    EXPECT_EQ(c.Parameters().size(), 1u);
    EXPECT_EQ(base.States().size(), 1u);
    EXPECT_EQ(base.DefaultState(), 0);
    // Only idle -> idle was stored; the transition to "jmp" left nothing in the list.
    ASSERT_EQ(base.States()[0].transitions.size(), 1u);
    // A condition that could not be resolved keeps index -1 instead of pointing at some other
    // parameter.
    for (const AnimatorCondition& cond : base.States()[0].transitions[0].conditions) EXPECT_EQ(cond.parameter, -1);
    EXPECT_EQ(log.sink->Lines(), (std::vector<std::string>{
        "AnimatorController: parameter \"walk\" declared twice",
        "AnimatorController: layer \"Base\" has two states named \"idle\"",
        "AnimatorController: layer \"Base\" has no state \"jmp\" for the transition idle -> jmp",
        "AnimatorController: no parameter \"wlak\" for layer \"Base\" transition idle -> idle",
        "AnimatorController: \"walk\" is a bool, not a trigger, in layer \"Base\" transition idle -> idle",
        "AnimatorController: layer \"Base\" has no state \"run\" to start in",
    }));
}

TEST(AnimatorController, ClipWithKeysOutOfOrderIsReported) {
    LogCapture log;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "walk";
    clip->tracks.push_back({"Leg", {{0.5f, {}}, {0.1f, {}}}, {}, {}});
    AnimatorController c;
    // The key order is checked when the clip is handed to AddState; no animator has to play it
    // first.
    c.AddLayer("Base").AddState("walk", clip);
    EXPECT_EQ(log.sink->Lines(),
              std::vector<std::string>{"AnimatorController: clip \"walk\" track \"Leg\" has keys out of time order"});
}

struct LocalTimeCase {
    const char* name;
    bool loop;
    double seconds;
    float expected;
};
class ClipTime : public testing::TestWithParam<LocalTimeCase> {};
// With a length of 0.5, looping takes 1.2 to 0.2 after two whole plays and wraps -0.1 forward to
// 0.4. Without looping the same times clamp to 0.5 and 0.
TEST_P(ClipTime, WrapsWhenLoopingAndHoldsOtherwise) {
    AnimationClip clip;
    clip.length = 0.5f;
    clip.loop = GetParam().loop;
    EXPECT_NEAR(ClipLocalTime(clip, GetParam().seconds), GetParam().expected, 1e-5);
}
INSTANTIATE_TEST_SUITE_P(Cases, ClipTime, testing::Values(
    LocalTimeCase{"LoopInside", true, 0.2, 0.2f}, LocalTimeCase{"LoopThirdPlay", true, 1.2, 0.2f},
    LocalTimeCase{"LoopBackwards", true, -0.1, 0.4f}, LocalTimeCase{"OnceInside", false, 0.2, 0.2f},
    LocalTimeCase{"OnceAfterEnd", false, 1.2, 0.5f}, LocalTimeCase{"OnceBeforeStart", false, -0.1, 0.0f}),
    [](const auto& c) { return std::string(c.param.name); });

// Time 0.3 is halfway from 0.2 to 0.4, so x is 1. Time 0.5 is a quarter of the way from 0.4 to
// 0.8, so y is 1. Before the first key and after the last one, the nearest key's value holds.
TEST(ClipSampling, KeysInterpolateAndHoldAtTheEnds) {
    std::vector<Keyframe<Vec3>> keys{{0.2f, {0, 0, 0}}, {0.4f, {2, 0, 0}}, {0.8f, {2, 4, 0}}};
    EXPECT_EQ(SampleTrack(keys, 0.0f), (Vec3{0, 0, 0}));
    EXPECT_NEAR(SampleTrack(keys, 0.3f).x, 1.0f, 1e-5);
    EXPECT_NEAR(SampleTrack(keys, 0.5f).y, 1.0f, 1e-5);
    EXPECT_EQ(SampleTrack(keys, 0.4f), (Vec3{2, 0, 0}));
    EXPECT_EQ(SampleTrack(keys, 1.0f), (Vec3{2, 4, 0}));

    std::vector<Keyframe<Quat>> turns{{0, Quat::Identity()}, {1, Quat::AngleAxis(90, Vec3::Up())}};
    EXPECT_NEAR(SampleTrack(turns, 0.5f).Yaw(), 45.0f, 1e-3);
    // With one key there is no pair to interpolate between, so its value holds at other times too.
    std::vector<Keyframe<Vec3>> single{{0.3f, {1, 1, 1}}};
    EXPECT_EQ(SampleTrack(single, 0.9f), (Vec3{1, 1, 1}));
}

}  // namespace
}  // namespace prowl::test
