// Time, time scale, scheduled calls and timed routines.
#include <gtest/gtest.h>

#include "Trace.h"
#include "engine/HoldsGameTime.h"
#include "engine/Time.h"

namespace prowl::test {
namespace {

// Runs worlds for a chosen number of frames and checks how game time drives updates, physics
// steps, scheduled calls and routines. Small behaviours count or log what reaches them, and the
// tests compare that with numbers worked out from the frame length, a sixtieth of a second where
// none is given. A zero scale or a hold stops game time, while updates, frame waits and unscaled
// waits go on.
class Counter : public Behaviour {
    PROWL_COMPONENT(Counter, Behaviour)
public:
    int updates = 0, fixed = 0, calls = 0;
    float lastDelta = -1;
    void Update() override {
        ++updates;
        lastDelta = Time::DeltaTime();
    }
    void FixedUpdate() override { ++fixed; }
    void Call() { ++calls; }
    static void Bind(Binder& b) { b.Operation("Call", &Counter::Call); }
};

TEST(Time, FrameTimeIsClampedAndScaled) {
    World world;
    auto& c = world.Spawn("C").Add<Counter>();
    world.RunFrames(1, 0.5f);
    // The half-second frame is cut to a third of a second for game time, while the unscaled value
    // keeps its full length.
    EXPECT_FLOAT_EQ(world.Time().deltaTime, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(world.Time().unscaledDeltaTime, 0.5f);
    world.Time().timeScale = 0.5f;
    world.RunFrames(1, 0.1f);
    // 0.1 s at scale 0.5 gives 0.05 s, well under the limit.
    EXPECT_FLOAT_EQ(c.lastDelta, 0.05f);
}

TEST(Time, PhysicsStepsEveryFiftiethOfAGameSecond) {
    World world;
    auto& c = world.Spawn("C").Add<Counter>();
    world.RunFrames(60);
    // Sixty frames of 1/60 s make one game second, which holds 50 steps of 0.02 s.
    EXPECT_EQ(c.fixed, 50);
    EXPECT_EQ(world.Time().frameCount, 60u);
}

TEST(Time, PauseStopsGameTimeButNotUpdates) {
    World world;
    auto& c = world.Spawn("C").Add<Counter>();
    world.RunFrames(1);
    c.Invoke("Call", 0.5f);
    world.Time().timeScale = 0;
    int fixedBefore = c.fixed;
    world.RunFrames(120);
    // One frame before the pause and 120 during it: updates are still called, with a delta of
    // zero.
    EXPECT_EQ(c.updates, 121);
    EXPECT_EQ(c.lastDelta, 0);
    EXPECT_EQ(c.fixed, fixedBefore);
    EXPECT_EQ(c.calls, 0);
    world.Time().timeScale = 1;
    // The call was due after half a game second, none of which passed in the pause. That is 30
    // frames, and one more absorbs rounding.
    world.RunFrames(31);
    EXPECT_EQ(c.calls, 1);
}

// Two covers over each other, one opened on a pause: time stands while either is up, and the
// scale set meanwhile (or before) is the one in force once both have gone.
TEST(Time, HoldsStopGameTimeUntilTheLastGoesAndThenTheScaleSetRuns) {
    World world;
    auto& c = world.Spawn("C").Add<Counter>();
    GameObject& notice = world.Spawn("Notice");
    notice.Add<HoldsGameTime>();
    GameObject& advert = world.Spawn("Advert");
    advert.Add<HoldsGameTime>();
    world.RunFrames(1);
    EXPECT_EQ(c.lastDelta, 0);
    EXPECT_TRUE(Time::Held());
    EXPECT_EQ(Time::Scale(), 0);
    const int fixedBefore = c.fixed;
    // Scheduled while time is held, so its half second starts to run only after the last hold has
    // gone.
    c.Invoke("Call", 0.5f);

    advert.SetActive(false);   // an advert that goes while a notice stays still holds nothing
    world.RunFrames(60);
    EXPECT_EQ(c.fixed, fixedBefore);
    EXPECT_EQ(c.calls, 0);
    world.Destroy(notice);
    world.RunFrames(1);   // the frame it went in had begun under it
    EXPECT_FALSE(Time::Held());
    world.RunFrames(31);
    EXPECT_EQ(c.calls, 1);
    EXPECT_GT(c.lastDelta, 0);

    // Paused first: the pause is back when the cover goes. Resumed under a cover: time runs
    // only once the cover goes.
    Time::SetScale(0);
    advert.SetActive(true);
    world.RunFrames(1);
    advert.SetActive(false);
    world.RunFrames(2);
    EXPECT_EQ(Time::Scale(), 0);
    advert.SetActive(true);
    // The scale can be set under a cover, but the delta stays zero until the hold ends.
    Time::SetScale(1);
    world.RunFrames(2);
    EXPECT_EQ(c.lastDelta, 0);
    // Disabling the component ends its hold just as hiding its object does.
    advert.Get<HoldsGameTime>()->SetEnabled(false);
    world.RunFrames(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_GT(c.lastDelta, 0);
}

TEST(ScheduledCalls, CancelledOrOwnerGoneMeansNoCall) {
    World world;
    auto& a = world.Spawn("A").Add<Counter>();
    auto& b = world.Spawn("B").Add<Counter>();
    // Taken before the object is destroyed, because afterwards only the handle can be asked about
    // it; the plain reference b must not be read then.
    Ref<Counter> bRef(b);
    a.Invoke("Call", 0.2f);
    EXPECT_TRUE(a.IsInvoking("Call"));
    a.CancelInvoke("Call");
    EXPECT_FALSE(a.IsInvoking("Call"));
    b.Invoke("Call", 0.2f);
    Destroy(b.Object());
    world.RunFrames(30);
    EXPECT_EQ(a.calls, 0);
    EXPECT_FALSE(bRef);
    // The two calls add different amounts, so the total tells them apart: exactly 100 means the
    // cancelled one never ran and the other ran once.
    ScheduleId id = world.Schedule(a, 0.1f, [&] { a.calls += 10; });
    world.Cancel(id);
    world.Schedule(a, 0.1f, [&] { a.calls += 100; });
    world.RunFrames(10);
    EXPECT_EQ(a.calls, 100);
}

// Goes through four kinds of wait in turn and logs after each, so the length of the log tells
// which wait it is stuck in. op must be set before the last wait is reached.
class Waiter : public Behaviour {
    PROWL_COMPONENT(Waiter, Behaviour)
public:
    std::vector<std::string> log;
    std::shared_ptr<PendingOperation> op;
    void Begin() { StartRoutine(Run()); }

private:
    Routine Run() {
        log.push_back("start@" + std::to_string(Time::FrameCount()));
        co_await NextFrame();
        log.push_back("frame@" + std::to_string(Time::FrameCount()));
        co_await WaitSeconds(0.5);
        log.push_back("seconds@" + std::to_string(Time::FrameCount()));
        co_await NextPhysicsStep();
        log.push_back(std::string("step ") + (world_fixed() ? "in" : "out"));
        co_await WaitFor(op);
        log.push_back("done@" + std::to_string(Time::FrameCount()));
    }
    static bool world_fixed() { return World::Current().Time().inFixedStep; }
};

// An operation that a test finishes by hand; left alone, it keeps a routine waiting for good.
struct Flag : PendingOperation {
    bool done = false;
    bool IsDone() const override { return done; }
};

TEST(Routines, WaitForFramesSecondsStepsAndOperations) {
    World world;
    auto& w = world.Spawn("W").Add<Waiter>();
    auto flag = std::make_shared<Flag>();
    w.op = flag;
    world.RunFrames(1);
    w.Begin();  // between frames: runs to its first wait at once
    EXPECT_EQ(w.log, (std::vector<std::string>{"start@1"}));
    world.RunFrames(1);
    EXPECT_EQ(w.log.back(), "frame@2");
    // Half a second is 30 frames, so after 29 the log still has its two lines.
    world.RunFrames(29);
    EXPECT_EQ(w.log.size(), 2u);
    // Two more frames carry the routine past the half second and into a physics step, where it
    // logs from inside the step.
    world.RunFrames(2);
    EXPECT_EQ(w.log.back(), "step in");
    flag->done = true;
    world.RunFrames(1);
    // Searching backwards from position 0 matches only at the start, so this tests the prefix and
    // leaves the frame number open.
    EXPECT_EQ(w.log.back().rfind("done@", 0), 0u);
    EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST(Routines, EndWithTheirObject) {
    World world;
    auto& a = world.Spawn("A").Add<Waiter>();
    auto& b = world.Spawn("B").Add<Waiter>();
    // The shared flag is never set, so neither routine can finish by itself; a count of zero must
    // come from the objects.
    a.op = b.op = std::make_shared<Flag>();
    a.Begin();
    b.Begin();
    EXPECT_EQ(world.RoutineCount(), 2u);
    a.Object().SetActive(false);
    Destroy(b.Object());
    world.RunFrames(5);
    EXPECT_EQ(world.RoutineCount(), 0u);
    // Only "start" was logged: hiding the object ended the routine before its first wait was over.
    // Reading a is fine because its object is merely inactive, unlike that of b.
    EXPECT_EQ(a.log.size(), 1u);
}

TEST(Routines, PausedSecondsHoldButFramesGoOn) {
    World world;
    auto& w = world.Spawn("W").Add<Waiter>();
    w.op = std::make_shared<Flag>();
    w.Begin();
    world.RunFrames(1);
    world.Time().timeScale = 0;
    world.RunFrames(100);
    EXPECT_EQ(w.log.size(), 2u);  // the frame wait passed, the seconds wait holds
}

// Two routines of equal length, one on unscaled time and one on game time, so that a pause is all
// that sets them apart.
class Dialog : public Behaviour {
    PROWL_COMPONENT(Dialog, Behaviour)
public:
    std::vector<std::string> log;
    Routine ShowCloseButton() {
        co_await WaitUnscaledSeconds(2);
        log.push_back("close button @" + std::to_string(World::Current().Time().frameCount));
    }
    Routine Cooldown() {
        co_await WaitSeconds(2);
        log.push_back("cooldown over");
    }
};

TEST(Routines, UnscaledWaitsRunOnWhilePausedAndGameWaitsHold) {
    World world;
    auto& d = world.Spawn("Dialog").Add<Dialog>();
    world.RunFrames(1);
    world.Time().timeScale = 0;  // a menu opened over the game
    d.StartRoutine(d.ShowCloseButton());
    d.StartRoutine(d.Cooldown());
    // 119 frames of 1/60 s come to about 1.98 s, just short of the two seconds.
    world.RunFrames(119, 1.0f / 60);
    EXPECT_TRUE(d.log.empty());
    world.RunFrames(2, 1.0f / 60);
    // One frame ran before the routines started, and 120 frames make two seconds, hence frame 121.
    EXPECT_EQ(d.log, (std::vector<std::string>{"close button @121"}));
    // Ten more real seconds pass without moving the cooldown, whose two seconds are still whole
    // when the scale returns to 1.
    world.RunFrames(600, 1.0f / 60);
    EXPECT_EQ(d.log.size(), 1u);
    world.Time().timeScale = 1;
    world.RunFrames(121, 1.0f / 60);
    EXPECT_EQ(d.log.back(), "cooldown over");
}

}  // namespace
}  // namespace prowl::test
