// The frame order and the creation rules, pinned by hook traces.
#include <gtest/gtest.h>

#include "Trace.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"

namespace prowl::test {
namespace {

// Records the frame phases that are not behaviour hooks.
class PhaseProbe : public Behaviour {
    PROWL_COMPONENT(PhaseProbe, Behaviour)
public:
    Trace* trace = nullptr;
    void Start() override {
        StartRoutine(Loop());
        Invoke("Scheduled", 0);
    }
    void Scheduled() { trace->text += "Scheduled "; }
    static void Bind(Binder& b) { b.Operation("Scheduled", &PhaseProbe::Scheduled); }

private:
    Routine Loop() {
        co_await NextFrame();
        trace->text += "Routine ";
        co_await EndOfFrame();
        trace->text += "EndOfFrame ";
    }
};

TEST(Lifecycle, HookOrderOfParentAndChild) {
    Trace trace;  // outlives the world, whose teardown still traces
    World world;
    auto& p = world.Spawn("P");
    Traced(p, trace);
    Traced(world.Spawn("C", &p), trace);
    world.RunFrames(1);
    EXPECT_EQ(trace.Take(), "P.Awake P.OnEnable C.Awake C.OnEnable P.Start C.Start P.Update C.Update P.LateUpdate C.LateUpdate ");
}

TEST(Lifecycle, OneFrameRunsItsPhasesInOrder) {
    Trace trace;  // outlives the world, whose teardown still traces
    World world;
    auto& o = world.Spawn("O");
    Traced(o, trace).traceFixed = true;
    o.Add<PhaseProbe>([&](PhaseProbe& p) { p.trace = &trace; });
    world.RunFrames(1, 0.02f);  // frame 1: start, one physics step, update, the scheduled call
    EXPECT_EQ(trace.Take(), "O.Awake O.OnEnable O.Start O.FixedUpdate O.Update Scheduled O.LateUpdate ");
    Destroy(o);
    world.RunFrames(1, 0.02f);  // frame 2: the routine resumes in step 6, then at the end of the frame
    EXPECT_EQ(trace.Take(), "O.FixedUpdate O.Update Routine O.LateUpdate EndOfFrame O.OnDisable O.OnDestroy ");
}

TEST(Lifecycle, InactiveObjectsGetNoHooksUntilFirstActivated) {
    Trace trace;  // outlives the world, whose teardown still traces
    World world;
    auto& o = world.Spawn("O");
    o.SetActive(false);
    Traced(o, trace);
    world.RunFrames(2);
    EXPECT_EQ(trace.Take(), "");
    o.SetActive(true);
    EXPECT_EQ(trace.Take(), "O.Awake O.OnEnable ");
    world.RunFrames(1);
    EXPECT_EQ(trace.Take(), "O.Start O.Update O.LateUpdate ");
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(trace.Take(), "O.OnDisable O.OnEnable ");  // Awake and Start only once
}

TEST(Lifecycle, ChildOfInactiveParentWakesWithIt) {
    Trace trace;  // outlives the world, whose teardown still traces
    World world;
    auto& p = world.Spawn("P");
    auto& c = world.Spawn("C", &p);
    p.SetActive(false);
    Traced(c, trace);
    EXPECT_FALSE(c.ActiveInHierarchy());
    EXPECT_EQ(trace.Take(), "");
    p.SetActive(true);
    EXPECT_EQ(trace.Take(), "C.Awake C.OnEnable ");
}

TEST(Lifecycle, SceneBuildRunsEveryCreationHookBeforeAnyFirstFrame) {
    Trace trace;  // outlives the world, whose teardown still traces
    World world;
    SceneManager::Register({"TraceScene", [&](Scene& s) {
                                auto& a = s.Spawn("A");
                                Traced(a, trace);
                                // Fields set after Add are still in place before Awake.
                                a.Get<TraceBehaviour>()->value = 5;
                                Traced(s.Spawn("B"), trace);
                            }, {}});
    ASSERT_TRUE(world.Scenes().SwitchNow("TraceScene"));
    EXPECT_EQ(trace.Take(), "A.Awake A.OnEnable B.Awake B.OnEnable ");
    world.RunFrames(1);
    EXPECT_EQ(trace.Take(), "A.Start B.Start A.Update B.Update A.LateUpdate B.LateUpdate ");
}

class Maker : public Behaviour {
    PROWL_COMPONENT(Maker, Behaviour)
public:
    Trace* trace = nullptr;
    bool made = false;
    void Update() override {
        if (made) return;
        made = true;
        Traced(Spawn("New"), *trace);
    }
};

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrameBeforeItsUpdate) {
    Trace trace;  // outlives the world, whose teardown still traces
    World world;
    world.Spawn("M").Add<Maker>([&](Maker& m) { m.trace = &trace; });
    world.RunFrames(1);
    EXPECT_EQ(trace.Take(), "New.Awake New.OnEnable ");
    world.RunFrames(1);
    EXPECT_EQ(trace.Take(), "New.Start New.Update New.LateUpdate ");
}

TEST(Lifecycle, DisabledBehaviourSkipsFrameHooksAndResumes) {
    Trace trace;  // outlives the world, whose teardown still traces
    World world;
    auto& b = Traced(world.Spawn("O"), trace);
    world.RunFrames(1);
    trace.Take();
    b.SetEnabled(false);
    world.RunFrames(1);
    EXPECT_EQ(trace.Take(), "O.OnDisable ");
    b.SetEnabled(true);
    world.RunFrames(1);
    EXPECT_EQ(trace.Take(), "O.OnEnable O.Update O.LateUpdate ");
}

TEST(Lifecycle, DestructionIsDeferredAndTakesChildren) {
    Trace trace;  // outlives the world, whose teardown still traces
    World world;
    auto& p = world.Spawn("P");
    Traced(p, trace);
    auto& c = world.Spawn("C", &p);
    Traced(c, trace);
    world.RunFrames(1);
    trace.Take();
    Ref<GameObject> parent(p), child(c);
    Destroy(p);
    EXPECT_TRUE(parent);  // usable until the end of the frame
    world.RunFrames(1);
    EXPECT_EQ(trace.Take(), "P.Update C.Update P.LateUpdate C.LateUpdate P.OnDisable C.OnDisable P.OnDestroy C.OnDestroy ");
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_EQ(parent.Get(), nullptr);
}

TEST(Lifecycle, DelayedDestructionWaitsGameTimeAndHoldsWhilePaused) {
    World world;
    auto& o = world.Spawn("O");
    Ref<GameObject> ref(o);
    Destroy(o, 1.0f);
    world.RunFrames(30);  // 0.5 s
    world.Time().timeScale = 0;
    world.RunFrames(120);
    EXPECT_TRUE(ref);
    world.Time().timeScale = 1;
    world.RunFrames(31);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, ComponentDestroyedAlone) {
    Trace trace;  // outlives the world, whose teardown still traces
    World world;
    auto& o = world.Spawn("O");
    auto& b = Traced(o, trace);
    Ref<TraceBehaviour> ref(b);
    world.RunFrames(1);
    trace.Take();
    Destroy(b);
    world.RunFrames(1);
    EXPECT_EQ(trace.Take(), "O.Update O.LateUpdate O.OnDisable O.OnDestroy ");
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.Get<TraceBehaviour>(), nullptr);
}

TEST(Lifecycle, TemplatesBuildWithFieldsBeforeAwake) {
    Trace trace;  // outlives the world, whose teardown still traces
    World world;
    Templates::Register({"Probe", [&](GameObject& root) {
                             auto& b = Traced(root, trace);
                             b.value = 9;
                             Traced(world.Spawn("Part", &root), trace);
                         }});
    const Template* t = Templates::Load("Probe");
    ASSERT_NE(t, nullptr);
    auto& made = world.Instantiate(*t, {1, 2, 3}, Quat::AngleAxis(90, Vec3::Up()));
    EXPECT_EQ(trace.Take(), "Probe.Awake Probe.OnEnable Part.Awake Part.OnEnable ");
    EXPECT_EQ(made.Get<TraceBehaviour>()->value, 9);
    EXPECT_NEAR(made.Position().x, 1, 1e-5);
    EXPECT_NEAR(made.Forward().x, 1, 1e-5);
    EXPECT_EQ(Templates::Load("Missing"), nullptr);
}

TEST(Lifecycle, PersistentObjectsSurviveSceneSwitches) {
    World world;
    SceneManager::Register({"One", [](Scene& s) {
                                s.Spawn("Keeper");
                                s.Spawn("Local");
                            }, {}});
    SceneManager::Register({"Two", [](Scene& s) { s.Spawn("Other"); }, {}});
    ASSERT_TRUE(world.Scenes().SwitchNow("One"));
    Ref<GameObject> keeper(Find("Keeper")), local(Find("Local"));
    DontDestroyOnLoad(*keeper);
    world.Scenes().LoadScene("Two");
    EXPECT_TRUE(local);  // the switch waits for the end of the frame
    world.RunFrames(1);
    EXPECT_EQ(world.Scenes().ActiveSceneName(), "Two");
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(local);
    EXPECT_NE(Find("Other"), nullptr);
}

}  // namespace
}  // namespace prowl::test
