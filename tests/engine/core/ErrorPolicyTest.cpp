// Failures inside the frame: a throwing hook, routine, scheduled call or delivered call is
// logged once with its names and the frame goes on; engine misuse reaches the assert handler.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "support/AssertCapture.h"

namespace prowl {
namespace {

// Behaviours that throw on purpose are run through whole frames, and the tests check that each
// failure leaves exactly one log line while everything else keeps running. The capture adds its
// sink on construction and removes it on destruction; tests declare it before the world, so it
// still listens while the world is torn down. Count gives the number of lines containing a text,
// not the number of occurrences.
struct LogCapture {
    std::shared_ptr<CaptureSink> sink = std::make_shared<CaptureSink>();
    LogCapture() { Debug::AddSink(sink); }
    ~LogCapture() { Debug::RemoveSink(sink); }
    size_t Count(std::string_view text) const {
        size_t n = 0;
        for (auto& l : sink->Lines()) n += l.find(text) != std::string::npos;
        return n;
    }
};

/// Throws from the hook named in `failIn`, counts the calls that got through.
class Faulty : public Behaviour {
    PROWL_COMPONENT(Faulty, Behaviour)
public:
    // Compared with the hook's exact name; left empty, nothing throws.
    std::string failIn;
    int updates = 0, fixedUpdates = 0;
    void Start() override { Fail("Start"); }
    void Update() override {
        // Counted before Fail, so a call that throws is counted as well.
        ++updates;
        Fail("Update");
    }
    void FixedUpdate() override {
        ++fixedUpdates;
        Fail("FixedUpdate");
    }
    void Poke() { throw std::runtime_error("poked"); }
    void Note(int) {}
    Routine Crash() {
        // The wait makes the throw happen when a later frame resumes the routine, not inside
        // StartRoutine.
        co_await WaitSeconds(0.05f);
        throw std::runtime_error("routine broke");
    }
    static void Bind(Binder& b) {
        b.Operation("Poke", &Faulty::Poke);
        b.Operation("Note", &Faulty::Note);
    }

private:
    void Fail(std::string_view hook) {
        if (failIn == hook) throw std::runtime_error(std::string(hook) + " broke");
    }
};

struct HookCase {
    const char* hook;
};
class ThrowingHook : public testing::TestWithParam<HookCase> {};

TEST_P(ThrowingHook, IsLoggedOnceAndTheOthersRunOn) {
    LogCapture log;
    World w;
    Faulty& bad = w.Spawn("Bad").Add<Faulty>([](Faulty& f) { f.failIn = GetParam().hook; });
    Faulty& good = w.Spawn("Good").Add<Faulty>();
    w.RunFrames(10);
    const std::string line = std::string("World: ") + GetParam().hook + " of Faulty on Bad failed: " + GetParam().hook + " broke";
    // Update and FixedUpdate can fail again in later frames, yet ten frames may leave only one
    // line.
    EXPECT_EQ(log.Count(line), 1u);
    EXPECT_EQ(good.updates, 10);
    EXPECT_GT(good.fixedUpdates, 0);
    // Update has to be reached even when it is Start that throws.
    EXPECT_GT(bad.updates, 0);
    // The fixed-step flag was put back: outside step 3 the frame time reads as the frame's.
    EXPECT_FALSE(w.Time().inFixedStep);
}
INSTANTIATE_TEST_SUITE_P(Hooks, ThrowingHook, testing::Values(HookCase{"Start"}, HookCase{"Update"}, HookCase{"FixedUpdate"}),
                         [](const auto& c) { return std::string(c.param.hook); });

TEST(ErrorPolicy, ScheduledCallsRoutinesAndDeliveredCallsAreContained) {
    LogCapture log;
    World w;
    GameObject& o = w.Spawn("Target");
    Faulty& f = o.Add<Faulty>();
    int later = 0;
    w.Schedule(f, 0.01f, [] { throw std::runtime_error("schedule broke"); }, "Boom");
    // Due at the same time as the failing call, this one shows that a throw does not take the
    // other scheduled calls with it.
    w.Schedule(f, 0.01f, [&] { ++later; });
    f.StartRoutine(f.Crash());
    w.QueueCall("Target", "Poke", std::nullopt);
    // Queued behind the throwing Poke.
    w.QueueCall("Target", "Note", "7");
    // Six frames are 0.1 s, enough for the 0.01 s calls and the routine's 0.05 s wait.
    w.RunFrames(6);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(log.Count("World: the scheduled call Boom of Faulty on Target failed: schedule broke"), 1u);
    EXPECT_EQ(log.Count("World: a routine of Faulty on Target failed: routine broke"), 1u);
    EXPECT_EQ(log.Count("World: the call Poke of Faulty on Target failed: poked"), 1u);
    // A routine that threw is removed, not kept for another resume.
    EXPECT_EQ(w.RoutineCount(), 0u);
}

TEST(ErrorPolicy, AnOperationArgumentThatDoesNotParseIsLogged) {
    LogCapture log;
    World w;
    w.Spawn("Target").Add<Faulty>();
    // Note takes an int, so the text fails to convert and the operation is not entered.
    w.QueueCall("Target", "Note", "seven");
    w.RunFrames(1);
    EXPECT_EQ(log.Count("World: Faulty.Note was not called: the argument \"seven\" does not parse"), 1u);
}

TEST(ErrorPolicy, ParentingCycleReachesTheAssertHandlerAndChangesNothing) {
    test::AssertCapture asserts;
    World w;
    GameObject& a = w.Spawn("A");
    GameObject& b = w.Spawn("B", &a);
    // B is already under A, so this would close a loop; the next line tries the shortest loop, an
    // object under itself. Both are refused, and B keeps A as its parent.
    a.SetParent(&b);
    b.SetParent(&b);
    // Stops the test here if no message came, as the next line reads the first one.
    ASSERT_EQ(asserts.messages.size(), 2u);
    EXPECT_EQ(asserts.messages[0], "SetParent: A cannot go under itself or one of its descendants");
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
}

}  // namespace
}  // namespace prowl
