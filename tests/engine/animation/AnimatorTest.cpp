// Animators: parameters drive the state machine in the animation pass; clips move the parts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"

namespace prowl::test {
namespace {

// Runs animators inside a small world and checks which state they are in and where the animated
// parts end up. A test builds a controller, hands it to a Rig, sets parameters and then runs
// frames; parameters take effect on the state only when the animation pass of a frame runs. That
// pass advances time, takes transitions and writes the sampled pose to the parts. Frame counts and
// lengths are chosen together, so the expected times follow from counting frames.
constexpr float Frame = 1.0f / 60.0f;

using ClipPtr = std::shared_ptr<const AnimationClip>;

// The clip is filled in while still mutable and returned as a pointer to const. Without tracks it
// moves nothing, but its length still gives exit times something to measure.
ClipPtr MakeClip(std::string name, float length, bool loop, std::vector<TransformTrack> tracks = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    clip->tracks = std::move(tracks);
    return clip;
}

// Only position keys are filled in; the empty rotation and scale lists mean those channels are not
// animated.
TransformTrack Moves(std::string path, std::vector<Keyframe<Vec3>> keys) { return {std::move(path), std::move(keys), {}, {}}; }
TransformTrack Turns(std::string path, std::vector<Keyframe<Quat>> keys) { return {std::move(path), {}, std::move(keys), {}}; }

// Declare it before the Rig: locals are destroyed in reverse order, so the sink then stays
// registered for the whole life of the world.
struct LogCapture {
    std::shared_ptr<CaptureSink> sink = std::make_shared<CaptureSink>();
    LogCapture() { Debug::AddSink(sink); }
    ~LogCapture() { Debug::RemoveSink(sink); }
};

/// "Deer" with a child "Body" that has a child "Head", animated by the given controller.
struct Rig {
    // Must stay the first member, because the references below are initialised by spawning into it
    // and the objects live in it.
    World world;
    GameObject& root = world.Spawn("Deer");
    GameObject& body = world.Spawn("Body", &root);
    GameObject& head = world.Spawn("Head", &body);
    Animator* animator = nullptr;

    explicit Rig(std::shared_ptr<const AnimatorController> c) {
        // The controller is set in the callback given to Add, so the current state can be read
        // before any frame has run.
        animator = &root.Add<Animator>([&](Animator& a) { a.controller = std::move(c); });
    }
    const std::string& State() const { return animator->CurrentStateName(); }
    // Reads the inspection field, which lists the parameters as "name=value" separated by spaces,
    // such as "busy=false jump=false". This also shows whether a trigger is still set.
    std::string Parameters() const { return animator->Type().FindField("parameters")->read(*animator); }
};

/// idle <-> walk on the bool "walk".
std::shared_ptr<AnimatorController> IdleWalk(float blend = 0, ClipPtr idle = nullptr, ClipPtr walk = nullptr) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("walk");
    auto& base = c->AddLayer("Base");
    base.AddState("idle", std::move(idle));
    base.AddState("walk", std::move(walk));
    // The two conditions are opposites, so in either state at most one way out is open and the
    // states do not flip back and forth while "walk" stays the same.
    base.AddTransition("idle", "walk").When("walk", true).Blend(blend);
    base.AddTransition("walk", "idle").When("walk", false).Blend(blend);
    return c;
}

// --- the state machine ------------------------------------------------------------------------

class BoolDrivesWalk : public testing::TestWithParam<float> {};
// Runs once with an instant switch and once with a 0.15 s fade; only IsInTransition may differ
// between the two.
TEST_P(BoolDrivesWalk, IdleToWalkToIdle) {
    float blend = GetParam();
    Rig rig(IdleWalk(blend));
    EXPECT_EQ(rig.State(), "idle");
    rig.world.RunFrames(3);
    EXPECT_EQ(rig.State(), "idle");

    rig.animator->SetBool("walk", true);
    EXPECT_TRUE(rig.animator->GetBool("walk"));
    rig.world.RunFrames(1);
    // The destination counts as the current state from the pass that starts the fade, not from the
    // end of it.
    EXPECT_EQ(rig.State(), "walk");
    EXPECT_EQ(rig.animator->IsInTransition(), blend > 0);
    // Thirty frames are 0.5 s, well past the 0.15 s fade.
    rig.world.RunFrames(30);
    EXPECT_EQ(rig.State(), "walk");
    EXPECT_FALSE(rig.animator->IsInTransition());

    rig.animator->SetBool("walk", false);
    rig.world.RunFrames(1);
    EXPECT_EQ(rig.State(), "idle");
    rig.world.RunFrames(30);
    EXPECT_EQ(rig.State(), "idle");
}
INSTANTIATE_TEST_SUITE_P(Blend, BoolDrivesWalk, testing::Values(0.0f, 0.15f));

TEST(Animator, CrossFadeRunsToItsEndBeforeTheNextTransition) {
    Rig rig(IdleWalk(0.5f));
    rig.animator->SetBool("walk", true);
    rig.world.RunFrames(1);
    ASSERT_TRUE(rig.animator->IsInTransition());
    rig.animator->SetBool("walk", false);  // walk -> idle holds now, but the fade goes on
    // Twenty frames are about 0.33 s of the 0.5 s fade, so it is still under way.
    rig.world.RunFrames(20);
    EXPECT_EQ(rig.State(), "walk");
    EXPECT_TRUE(rig.animator->IsInTransition());
    rig.world.RunFrames(15);  // the 0.5 s fade ended, and the same pass took walk -> idle
    EXPECT_EQ(rig.State(), "idle");
}

// One row of the table: "condition" is applied to the transition while the controller is built,
// "set" to the animator before the single frame that is run.
struct ConditionCase {
    const char* name;
    std::function<void(AnimatorTransition&)> condition;
    std::function<void(Animator&)> set;
    bool taken;
};
class Conditions : public testing::TestWithParam<ConditionCase> {};
TEST_P(Conditions, HoldOnTheirParameter) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("walk");
    c->AddTrigger("howl");
    c->AddFloat("pace", 0.5f);
    auto& base = c->AddLayer("Base");
    base.AddState("idle");
    base.AddState("next");
    // The row's function changes the transition through the reference AddTransition returns, so
    // this has to happen before the Rig starts using the controller.
    GetParam().condition(base.AddTransition("idle", "next"));
    Rig rig(c);
    GetParam().set(*rig.animator);
    rig.world.RunFrames(1);
    EXPECT_EQ(rig.State(), GetParam().taken ? "next" : "idle");
}
INSTANTIATE_TEST_SUITE_P(Cases, Conditions, testing::Values(
    ConditionCase{"BoolTrueSet", [](AnimatorTransition& tr) { tr.When("walk", true); }, [](Animator& a) { a.SetBool("walk", true); }, true},
    ConditionCase{"BoolTrueUnset", [](AnimatorTransition& tr) { tr.When("walk", true); }, [](Animator&) {}, false},
    ConditionCase{"BoolFalseByDefault", [](AnimatorTransition& tr) { tr.When("walk", false); }, [](Animator&) {}, true},
    ConditionCase{"TriggerSet", [](AnimatorTransition& tr) { tr.WhenTrigger("howl"); }, [](Animator& a) { a.SetTrigger("howl"); }, true},
    ConditionCase{"TriggerReset", [](AnimatorTransition& tr) { tr.WhenTrigger("howl"); },
                  [](Animator& a) { a.SetTrigger("howl"); a.ResetTrigger("howl"); }, false},
    ConditionCase{"GreaterAbove", [](AnimatorTransition& tr) { tr.WhenGreater("pace", 0.5f); }, [](Animator& a) { a.SetFloat("pace", 0.6f); }, true},
    ConditionCase{"GreaterAtThreshold", [](AnimatorTransition& tr) { tr.WhenGreater("pace", 0.5f); }, [](Animator&) {}, false},
    ConditionCase{"LessBelow", [](AnimatorTransition& tr) { tr.WhenLess("pace", 0.5f); }, [](Animator& a) { a.SetFloat("pace", 0.4f); }, true},
    ConditionCase{"LessAtThreshold", [](AnimatorTransition& tr) { tr.WhenLess("pace", 0.5f); }, [](Animator&) {}, false},
    ConditionCase{"AllMustHold", [](AnimatorTransition& tr) { tr.When("walk", true).WhenGreater("pace", 1); },
                  [](Animator& a) { a.SetBool("walk", true); }, false},
    ConditionCase{"UnknownNeverHolds", [](AnimatorTransition& tr) { tr.When("wlak", true); }, [](Animator&) {}, false}),
    [](const auto& c) { return std::string(c.param.name); });

// A trigger stays set until a transition that asks for it is taken, and that transition clears it.
TEST(Animator, TriggerFiresOneTransitionAndIsConsumed) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("busy");
    c->AddTrigger("jump");
    auto& base = c->AddLayer("Base");
    base.AddState("idle");
    base.AddState("busy");
    base.AddState("jump", MakeClip("jump", 0.1f, false));
    base.AddTransition("idle", "busy").When("busy", true);
    base.AddTransition("busy", "idle").When("busy", false);
    base.AddTransition("idle", "jump").WhenTrigger("jump");
    base.AddTransition("jump", "idle").ExitTime(1);
    Rig rig(c);
    rig.animator->SetBool("busy", true);
    rig.world.RunFrames(1);

    // Busy has no way into jump: the trigger waits for a transition that names it.
    rig.animator->SetTrigger("jump");
    rig.world.RunFrames(5);
    EXPECT_EQ(rig.State(), "busy");
    rig.animator->SetBool("busy", false);
    // One pass takes one transition: this frame goes from busy to idle, and the waiting trigger
    // moves idle to jump only in the next.
    rig.world.RunFrames(1);
    EXPECT_EQ(rig.State(), "idle");
    rig.world.RunFrames(1);
    EXPECT_EQ(rig.State(), "jump");

    // The jump clip lasts 0.1 s, or six frames, so ten frames are enough to reach exit time 1 and
    // return to idle.
    rig.world.RunFrames(10);
    EXPECT_EQ(rig.State(), "idle");
    rig.world.RunFrames(20);
    EXPECT_EQ(rig.State(), "idle");
    // The state could also read idle between two jumps; the cleared trigger proves that no second
    // one is due.
    EXPECT_EQ(rig.Parameters(), "busy=false jump=false");
}

// The exit time is counted in clip lengths, not seconds: with a 0.25 s clip, an exit time of 2
// means 0.5 s.
struct ExitCase {
    const char* name;
    float length;
    bool loop;
    float speed;
    float exitTime;
    int framesStill;  ///< frames after entry still in the state
    int framesGone;   ///< frames after entry it has left
};
class ExitTime : public testing::TestWithParam<ExitCase> {};
TEST_P(ExitTime, LeavesAfterTheClip) {
    const ExitCase& e = GetParam();
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("atk");
    auto& base = c->AddLayer("Base");
    base.AddState("idle");
    base.AddState("attack", MakeClip("bite", e.length, e.loop)).Speed(e.speed);
    base.AddTransition("idle", "attack").WhenTrigger("atk");
    base.AddTransition("attack", "idle").ExitTime(e.exitTime);
    Rig rig(c);
    rig.animator->SetTrigger("atk");
    // The pass that enters attack leaves its time at 0, so the frames run after this one are
    // exactly its playing time.
    rig.world.RunFrames(1);
    ASSERT_EQ(rig.State(), "attack");
    rig.world.RunFrames(e.framesStill);
    EXPECT_EQ(rig.State(), "attack");
    // Speed multiplies the time played and the count goes on past 1 when looping: in TwoLoops, 29
    // frames of a 0.25 s clip give about 1.93.
    EXPECT_NEAR(rig.animator->NormalizedTime(), e.framesStill * Frame * e.speed / e.length, 1e-4);
    rig.world.RunFrames(e.framesGone - e.framesStill);
    EXPECT_EQ(rig.State(), "idle");
}
// The frame counts lie on both sides of the exit, so rounding at the boundary does not matter. A
// quarter of a second is 15 frames, hence 14 and 16; at double speed it is 7.5 frames, hence 7 and
// 8.
INSTANTIATE_TEST_SUITE_P(Cases, ExitTime, testing::Values(
    ExitCase{"OncePlayed", 0.25f, false, 1, 1, 14, 16},      // leaves at 0.25 s
    ExitCase{"FasterState", 0.25f, false, 2, 1, 7, 8},       // 0.125 s
    ExitCase{"TwoLoops", 0.25f, true, 1, 2, 29, 31},         // 0.5 s
    ExitCase{"HalfwayThrough", 0.5f, true, 1, 0.5f, 14, 16}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(Animator, ExitTimeWithConditionWaitsForBoth) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("atk", true);
    auto& base = c->AddLayer("Base");
    base.AddState("attack", MakeClip("bite", 0.1f, true));
    base.AddState("idle");
    base.AddTransition("attack", "idle").When("atk", false).ExitTime(1);
    Rig rig(c);
    // Half a second is five plays of the 0.1 s clip, so the exit time passed long ago and only the
    // bool keeps the state.
    rig.world.RunFrames(30);
    EXPECT_EQ(rig.State(), "attack");
    rig.animator->SetBool("atk", false);
    // One frame is enough: an exit time that has passed stays passed, and the transition does not
    // wait for the end of another loop.
    rig.world.RunFrames(1);
    EXPECT_EQ(rig.State(), "idle");
}

// Records the state name in Update and in LateUpdate, to show on which side of the animation pass
// the change becomes visible.
class StateProbe : public Behaviour {
    PROWL_COMPONENT(StateProbe, Behaviour)
public:
    Animator* animator = nullptr;
    uint64_t setOnFrame = 3;
    std::string trace;
    void Update() override {
        if (Time::FrameCount() == setOnFrame) animator->SetBool("walk", true);
        Record("U");
    }
    void LateUpdate() override { Record("L"); }

private:
    void Record(const char* hook) {
        uint64_t f = Time::FrameCount();
        // Records only the frame that sets the bool and the one after it, which keeps the trace
        // down to four entries.
        if (f >= setOnFrame && f <= setOnFrame + 1)
            trace += hook + std::to_string(f) + ":" + animator->CurrentStateName() + " ";
    }
};

TEST(Animator, StateNameIsReadableInTheFrameItBecameCurrent) {
    Rig rig(IdleWalk(0.2f));
    auto& probe = rig.world.Spawn("Probe").Add<StateProbe>([&](StateProbe& p) { p.animator = rig.animator; });
    rig.world.RunFrames(5);
    // SetBool in Update changes nothing at once. The animation pass runs between Update and
    // LateUpdate, so frame 3 already reads walk in LateUpdate.
    EXPECT_EQ(probe.trace, "U3:idle L3:walk U4:walk L4:walk ");
}

TEST(Animator, AnyStateTriggerLeavesEveryStateOnce) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("walk");
    c->AddTrigger("die");
    auto& base = c->AddLayer("Base");
    base.AddState("idle");
    base.AddState("walk");
    base.AddState("die", MakeClip("die", 0.5f, false));
    base.AddTransition("idle", "walk").When("walk", true);
    base.AddAnyStateTransition("die").WhenTrigger("die");
    // Both rounds share one controller, yet each Rig starts in idle with its own parameter values:
    // the playing state belongs to the animator.
    for (bool walking : {false, true}) {
        Rig rig(c);
        rig.animator->SetBool("walk", walking);
        rig.world.RunFrames(2);
        ASSERT_EQ(rig.State(), walking ? "walk" : "idle");
        rig.animator->SetTrigger("die");
        rig.world.RunFrames(1);
        EXPECT_EQ(rig.State(), "die");
        rig.world.RunFrames(6);
        // The layer is in die already: the new trigger does not restart it and waits.
        rig.animator->SetTrigger("die");
        rig.world.RunFrames(6);
        EXPECT_EQ(rig.State(), "die");
        // Twelve frames of the 0.5 s clip give 0.4; a restart at the second trigger would have
        // given 0.2.
        EXPECT_NEAR(rig.animator->NormalizedTime(), 12 * Frame / 0.5f, 1e-4);
        EXPECT_EQ(rig.Parameters(), std::string("walk=") + (walking ? "true" : "false") + " die=true");
    }
}

// --- sampling and blending --------------------------------------------------------------------

/// Body slides 0 -> 2 along x in one second; Head turns 0 -> 90 degrees of yaw.
ClipPtr Stride(bool loop) {
    return MakeClip("stride", 1, loop, {Moves("Body", {{0, {0, 0, 0}}, {1, {2, 0, 0}}}),
                                        Turns("Body/Head", {{0, Quat::Identity()}, {1, Quat::AngleAxis(90, Vec3::Up())}})});
}

struct SampleCase {
    const char* name;
    bool loop;
    float seconds;
    float bodyX;
    float headYaw;
};
class Sampling : public testing::TestWithParam<SampleCase> {};
// Also checks what must stay untouched: the head's scale and the root's position have no keys.
TEST_P(Sampling, MovesTheNamedParts) {
    const SampleCase& s = GetParam();
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base").AddState("stride", Stride(s.loop));
    Rig rig(c);
    rig.head.SetLocalScale(3);
    rig.body.SetLocalPosition({0, 5, 0});  // keyed, so overwritten
    // Frames of 0.25 s; the first pass already advances by one frame.
    rig.world.RunFrames(static_cast<int>(s.seconds / 0.25f), 0.25f);
    EXPECT_NEAR(rig.body.LocalPosition().x, s.bodyX, 1e-4);
    // A position key sets all three axes, so the y of 5 from before is replaced by 0.
    EXPECT_EQ(rig.body.LocalPosition().y, 0);
    EXPECT_NEAR(rig.head.LocalRotation().Yaw(), s.headYaw, 1e-2);
    EXPECT_EQ(rig.head.LocalScale(), (Vec3{3, 3, 3}));  // no scale keys: left alone
    EXPECT_EQ(rig.root.LocalPosition(), Vec3{});
}
INSTANTIATE_TEST_SUITE_P(Cases, Sampling, testing::Values(
    SampleCase{"Quarter", true, 0.25f, 0.5f, 22.5f}, SampleCase{"ThreeQuarters", true, 0.75f, 1.5f, 67.5f},
    SampleCase{"LoopWraps", true, 1.25f, 0.5f, 22.5f}, SampleCase{"OnceHoldsTheEnd", false, 1.5f, 2.0f, 90.0f}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(Animator, CrossFadeBlendsAndChannelsOfTheOldStateReturnToRest) {
    // idle holds Body at x 0 and turns Head 80 degrees; walk holds Body at x 2 only.
    auto idle = MakeClip("idle", 1, true, {Moves("Body", {{0, {0, 0, 0}}}), Turns("Body/Head", {{0, Quat::AngleAxis(80, Vec3::Up())}})});
    auto walk = MakeClip("walk", 1, true, {Moves("Body", {{0, {2, 0, 0}}})});
    Rig rig(IdleWalk(0.5f, idle, walk));
    // Set before the first pass, because this is the pose that unanimated channels fall back to. A
    // yaw of -20 tells a remembered rest pose from a plain reset to identity.
    rig.head.SetLocalRotation(Quat::AngleAxis(-20, Vec3::Up()));  // the rest pose
    rig.world.RunFrames(1, 0.125f);
    EXPECT_NEAR(rig.head.LocalRotation().Yaw(), 80, 1e-2);

    rig.animator->SetBool("walk", true);
    // The pass that starts the fade shows weight 0, then each 0.125 s adds a quarter of the 0.5 s
    // fade.
    const float weights[] = {0, 0.25f, 0.5f, 0.75f};
    for (float w : weights) {
        rig.world.RunFrames(1, 0.125f);
        ASSERT_TRUE(rig.animator->IsInTransition());
        EXPECT_NEAR(rig.body.LocalPosition().x, 2 * w, 1e-4) << w;
        // Walk has no keys for Head, so its side of the blend is the rest pose: from 80 towards
        // -20, which gives 55 at weight 0.25.
        EXPECT_NEAR(rig.head.LocalRotation().Yaw(), 80 - 100 * w, 1e-2) << w;
    }
    rig.world.RunFrames(1, 0.125f);
    EXPECT_FALSE(rig.animator->IsInTransition());
    EXPECT_EQ(rig.body.LocalPosition(), (Vec3{2, 0, 0}));
    EXPECT_NEAR(rig.head.LocalRotation().Yaw(), -20, 1e-3);
}

// The same return to rest without a fade: Head must not keep the 80 degrees that idle left on it
// when walk does not animate it.
TEST(Animator, InstantSwitchPutsUnmatchedChannelsBackAtRest) {
    auto idle = MakeClip("idle", 1, true, {Turns("Body/Head", {{0, Quat::AngleAxis(80, Vec3::Up())}})});
    Rig rig(IdleWalk(0, idle, MakeClip("walk", 1, true, {Moves("Body", {{0, {2, 0, 0}}})})));
    rig.world.RunFrames(2);
    EXPECT_NEAR(rig.head.LocalRotation().Yaw(), 80, 1e-2);
    rig.animator->SetBool("walk", true);
    rig.world.RunFrames(1);
    EXPECT_EQ(rig.head.LocalRotation(), Quat::Identity());
    EXPECT_EQ(rig.body.LocalPosition(), (Vec3{2, 0, 0}));
}

// Both layers key Head, and the later one wins outright: -45, not a mix with the 22.5 of the
// stride. Body is animated by the first layer alone and keeps its 0.5.
TEST(Animator, LaterLayerOverridesTheChannelsItAnimates) {
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base").AddState("stride", Stride(true));
    c->AddLayer("Look").AddState("look", MakeClip("look", 1, true, {Turns("Body/Head", {{0, Quat::AngleAxis(-45, Vec3::Up())}})}));
    Rig rig(c);
    rig.world.RunFrames(1, 0.25f);
    EXPECT_EQ(rig.animator->LayerCount(), 2);
    EXPECT_EQ(rig.animator->CurrentStateName(1), "look");
    EXPECT_NEAR(rig.body.LocalPosition().x, 0.5f, 1e-4);
    EXPECT_NEAR(rig.head.LocalRotation().Yaw(), -45, 1e-2);
}

// --- enabled flag, pause, lifetime ------------------------------------------------------------

class HoldsWhileOff : public testing::TestWithParam<bool> {};
TEST_P(HoldsWhileOff, ThenPlaysOnFromWhereItWas) {
    bool byObject = GetParam();
    auto c = IdleWalk(0, MakeClip("stride", 1, true, {Moves("Body", {{0, {0, 0, 0}}, {1, {2, 0, 0}}})}));
    Rig rig(c);
    // Switches either the whole object or just the component; both must have the same effect on
    // playback.
    auto off = [&](bool on) { byObject ? rig.root.SetActive(on) : rig.animator->SetEnabled(on); };
    rig.world.RunFrames(1, 0.25f);
    ASSERT_NEAR(rig.body.LocalPosition().x, 0.5f, 1e-4);

    off(false);
    rig.animator->SetBool("walk", true);
    rig.world.RunFrames(4, 0.25f);
    EXPECT_NEAR(rig.body.LocalPosition().x, 0.5f, 1e-4);
    EXPECT_EQ(rig.State(), "idle");
    // Four frames make one whole loop of the clip, so the position alone would look the same; this
    // count would have gone on to 1.25.
    EXPECT_NEAR(rig.animator->NormalizedTime(), 0.25f, 1e-5);
    // An animator that is switched off leaves the system's list, so the pass does not visit it.
    EXPECT_EQ(rig.world.Service<AnimationSystem>().AnimatorCount(), 0u);

    off(true);
    // Cleared again before the next pass, so the value set while off never causes a transition.
    rig.animator->SetBool("walk", false);
    rig.world.RunFrames(1, 0.25f);
    // Playback goes on from 0.25 s to 0.5 s; the time spent switched off is not caught up.
    EXPECT_NEAR(rig.body.LocalPosition().x, 1.0f, 1e-4);
    EXPECT_NEAR(rig.animator->NormalizedTime(), 0.5f, 1e-5);
}
INSTANTIATE_TEST_SUITE_P(Switch, HoldsWhileOff, testing::Values(false, true),
                         [](const auto& c) { return c.param ? "ObjectInactive" : "AnimatorDisabled"; });

TEST(Animator, TimeScaleZeroFreezes) {
    Rig rig(IdleWalk(0, MakeClip("stride", 1, true, {Moves("Body", {{0, {0, 0, 0}}, {1, {2, 0, 0}}})})));
    rig.world.RunFrames(1, 0.25f);
    rig.world.Time().timeScale = 0;
    // The version shows whether the part was written at all, even with the same values, so a
    // frozen animator must skip the write.
    uint32_t version = rig.body.PlacementVersion();
    rig.animator->SetBool("walk", true);
    rig.world.RunFrames(10, 0.25f);
    EXPECT_EQ(rig.State(), "idle");
    EXPECT_NEAR(rig.animator->NormalizedTime(), 0.25f, 1e-5);
    EXPECT_EQ(rig.body.PlacementVersion(), version);

    rig.world.Time().timeScale = 1;
    // The bool set during the freeze was kept, and the first pass with running time acts on it.
    rig.world.RunFrames(1, 0.25f);
    EXPECT_EQ(rig.State(), "walk");
}

TEST(Animator, UnscaledTimePlaysOnWhileThePauseHoldsTheOthers) {
    Rig rig(IdleWalk(0, MakeClip("stride", 1, true, {Moves("Body", {{0, {0, 0, 0}}, {1, {2, 0, 0}}})})));
    GameObject& other = rig.world.Spawn("Other");
    // Shares the controller with the first animator but keeps its own time, so one can play while
    // the other stands still.
    Animator& paused = other.Add<Animator>([&](Animator& a) { a.controller = rig.animator->controller; });
    rig.animator->unscaledTime = true;
    rig.world.Time().timeScale = 0;
    rig.world.RunFrames(3, 0.25f);
    EXPECT_NEAR(rig.animator->NormalizedTime(), 0.75f, 1e-5);
    EXPECT_NEAR(paused.NormalizedTime(), 0.0f, 1e-6);
    rig.animator->SetBool("walk", true);
    rig.world.RunFrames(1, 0.25f);
    EXPECT_EQ(rig.State(), "walk");
    rig.world.RunFrames(1, 1.0f);  // a long frame plays 1/3 s, as the game's frame time is clamped
    // The walk state has no clip, yet 1/3 s of play reads as 1/3: such a state counts time as if
    // it were one second long.
    EXPECT_NEAR(rig.animator->NormalizedTime(), 1.0f / 3.0f, 1e-5);
}

// Speed 0 stops the playing time but not the state machine, unlike a time scale of 0, which holds
// both.
TEST(Animator, AnimatorSpeedScalesPlaybackAndZeroStillTransitions) {
    Rig rig(IdleWalk(0, MakeClip("stride", 1, true, {Moves("Body", {{0, {0, 0, 0}}, {1, {2, 0, 0}}})})));
    rig.animator->speed = 2;
    rig.world.RunFrames(1, 0.25f);
    EXPECT_NEAR(rig.body.LocalPosition().x, 1.0f, 1e-4);
    rig.animator->speed = 0;
    rig.animator->SetBool("walk", true);
    rig.world.RunFrames(1, 0.25f);
    EXPECT_EQ(rig.State(), "walk");
}

// The first pose is written even though no time passes; otherwise the parts would stay in their
// spawn pose until the pause ends.
TEST(Animator, PausedWorldStillShowsTheFirstPose) {
    auto idle = MakeClip("idle", 1, true, {Moves("Body", {{0, {1, 0, 0}}})});
    Rig rig(IdleWalk(0, idle));
    rig.world.Time().timeScale = 0;
    rig.world.RunFrames(1);
    EXPECT_EQ(rig.body.LocalPosition(), (Vec3{1, 0, 0}));
}

TEST(Animator, DestroyedPartsAreSkippedAndDestroyedAnimatorsLeave) {
    Rig rig(IdleWalk(0, MakeClip("stride", 1, true, {Moves("Body", {{0, {0, 0, 0}}, {1, {2, 0, 0}}})})));
    rig.world.RunFrames(1);
    // The clip still has a track for Body; the frames that follow must run without it, and the
    // animator stays registered.
    rig.world.Destroy(rig.body);
    rig.world.RunFrames(2);
    EXPECT_EQ(rig.world.Service<AnimationSystem>().AnimatorCount(), 1u);
    rig.world.Destroy(rig.root);
    rig.world.RunFrames(1);
    EXPECT_EQ(rig.world.Service<AnimationSystem>().AnimatorCount(), 0u);
}

TEST(Animator, RebindFindsPartsAddedLaterAndKeepsTheRestPose) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("walk");
    c->AddLayer("Base").AddState("wag", MakeClip("wag", 1, true, {Moves("Body", {{0, {0, 0, 0}}, {1, {2, 0, 0}}}),
                                                                  Moves("Tail", {{0, {0, 0, 1}}})}));
    Rig rig(c);
    rig.world.RunFrames(1, 0.25f);
    auto& tail = rig.world.Spawn("Tail", &rig.root);
    rig.world.RunFrames(1, 0.25f);
    // Parts were looked up in the first pass, before Tail existed, so its track has no target
    // until Rebind looks again.
    EXPECT_EQ(tail.LocalPosition(), Vec3{});
    rig.animator->Rebind();
    rig.world.RunFrames(1, 0.25f);
    EXPECT_EQ(tail.LocalPosition(), (Vec3{0, 0, 1}));
    // Rebind does not restart playback: three frames make 0.75 s, so x is 1.5.
    EXPECT_NEAR(rig.body.LocalPosition().x, 1.5f, 1e-4);

    // A new controller starts over in its default state; Body's rest pose is still x 0.
    rig.animator->controller = IdleWalk(0, MakeClip("idle", 1, true, {Moves("Body", {{0, {0, 3, 0}}})}));
    // Set before the pass that first plays the new controller, and it still counts: that pass
    // starts in idle and goes straight on to walk.
    rig.animator->SetBool("walk", true);
    rig.world.RunFrames(1, 0.25f);
    EXPECT_EQ(rig.State(), "walk");
    // Walk has no clip, so Body returns to its rest pose. Had Rebind taken the animated pose as
    // rest, x would not be 0 here.
    EXPECT_EQ(rig.body.LocalPosition(), Vec3{});
}

// --- bad input and inspection -----------------------------------------------------------------

TEST(Animator, UnknownNamesAreLoggedOncePerName) {
    LogCapture log;
    // Both tracks name the same absent part, which must give one line. Walk is never entered, so
    // the check covers the clips of states that are not playing.
    auto clip = MakeClip("walk", 1, true, {Moves("Body/Tail", {{0, {}}}), Moves("Body/Tail", {{0, {}}})});
    Rig rig(IdleWalk(0, nullptr, clip));
    for (int i = 0; i < 3; ++i) {
        rig.animator->SetBool("wlak", true);
        rig.animator->GetBool("wlak");
        rig.animator->SetTrigger("walk");
        rig.animator->CurrentStateName(4);
        rig.world.RunFrames(1);
    }
    rig.animator->SetFloat("jump", 1);
    // The order shows when each check happens: the missing part is reported by the first frame,
    // after the calls made before it. SetBool and GetBool share the single line for "wlak".
    EXPECT_EQ(log.sink->Lines(), (std::vector<std::string>{
        "Animator Deer: no parameter \"wlak\"",
        "Animator Deer: \"walk\" is a bool, not a trigger",
        "Animator Deer: no layer 4",
        "Animator Deer: no part \"Body/Tail\" for clip \"walk\"",
        "Animator Deer: no parameter \"jump\"",
    }));
    // SetTrigger on the bool "walk" must not set it, or idle would have gone to walk.
    EXPECT_EQ(rig.State(), "idle");
}

// A call and two frames all run into the missing controller, but only the first one logs it; the
// state name reads as empty.
TEST(Animator, WithoutControllerItSaysSoOnce) {
    LogCapture log;
    World world;
    auto& a = world.Spawn("Wolf").Add<Animator>();
    a.SetBool("walk", true);
    world.RunFrames(2);
    EXPECT_EQ(a.CurrentStateName(), "");
    EXPECT_EQ(log.sink->Lines(), std::vector<std::string>{"Animator Wolf: no controller"});
}

TEST(Animator, InspectionReadsStateAndParametersAndCallsOperations) {
    Rig rig(IdleWalk());
    const TypeInfo& type = rig.animator->Type();
    auto read = [&](const char* field) { return type.FindField(field)->read(*rig.animator); };
    EXPECT_EQ(read("currentState"), "idle");
    EXPECT_EQ(read("parameters"), "walk=false");
    // Operations take their argument as text, here the parameter's name, and like SetBool they
    // wait for the next pass.
    type.FindOperation("SetBoolTrue")->call(*rig.animator, "walk");
    rig.world.RunFrames(1);
    EXPECT_EQ(read("currentState"), "walk");
    EXPECT_EQ(read("parameters"), "walk=true");
    EXPECT_EQ(read("isInTransition"), "false");
    // The current state can be read but not written through inspection; write reports the refusal
    // by returning false.
    EXPECT_FALSE(type.FindField("currentState")->write(*rig.animator, "idle"));
    type.FindOperation("SetBoolFalse")->call(*rig.animator, "walk");
    ASSERT_TRUE(type.FindField("enabled")->write(*rig.animator, "false"));
    EXPECT_FALSE(rig.animator->IsEnabled());
    rig.world.RunFrames(1);
    // The bool is false by now, but the disabled animator gets no pass, so it stays in walk.
    EXPECT_EQ(read("currentState"), "walk");
    EXPECT_EQ(read("enabled"), "false");
}

TEST(Animator, FloatOperationTakesNameAndValue) {
    LogCapture log;
    auto c = std::make_shared<AnimatorController>();
    c->AddFloat("pace");
    c->AddLayer("Base").AddState("idle");
    Rig rig(c);
    const OperationInfo* op = rig.animator->Type().FindOperation("SetFloat");
    op->call(*rig.animator, "pace 0.75");
    EXPECT_FLOAT_EQ(rig.animator->GetFloat("pace"), 0.75f);
    // With the value missing the operation logs the form it expects and quotes the text it was
    // given.
    op->call(*rig.animator, "pace");
    EXPECT_EQ(log.sink->Lines(), std::vector<std::string>{"Animator Deer: SetFloat wants \"name value\", not \"pace\""});
}

}  // namespace
}  // namespace prowl::test
