// The scene registry: immediate switches at the end of the frame, asynchronous loads.
#include <gtest/gtest.h>

#include <thread>

#include "Trace.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace prowl::test {
namespace {

// Loads scenes by name and checks when the switch happens, which thread prepares and what a load
// reports on the way. "Heavy" notes its thread, reports 0.5 and then spins until the test sets
// release, so a load can be observed while it is surely unfinished. Every test begins in "Start",
// and the log sink captures the manager's messages.
struct SceneFixture : testing::Test {
    World world;
    std::shared_ptr<CaptureSink> log = std::make_shared<CaptureSink>();
    std::atomic<bool> release{false};
    std::thread::id preparedOn;
    void SetUp() override {
        Debug::AddSink(log);
        SceneManager::Register({"Start", [](Scene& s) { s.Spawn("StartThing"); }, {}});
        SceneManager::Register({"Heavy", [](Scene& s) { s.Spawn("HeavyThing"); }, [this](LoadProgress& p) {
                                    preparedOn = std::this_thread::get_id();
                                    p.Set(0.5f);
                                    while (!release) std::this_thread::yield();
                                    p.Set(1.0f);
                                }});
        world.Scenes().SwitchNow("Start");
    }
    void TearDown() override {
        // A preparation may still be spinning if a test ended early; this lets it return before
        // the fixture's members are destroyed.
        release = true;
        Debug::RemoveSink(log);
    }
};

TEST_F(SceneFixture, UnknownSceneLogsAndStays) {
    EXPECT_FALSE(world.Scenes().LoadScene("Nowhere"));
    world.RunFrames(1);
    EXPECT_EQ(world.Scenes().ActiveSceneName(), "Start");
    EXPECT_TRUE(log->Contains("SceneManager: no scene named Nowhere"));
    EXPECT_EQ(world.Scenes().LoadSceneAsync("Nowhere"), nullptr);
}

TEST_F(SceneFixture, AsyncLoadPreparesOffThreadAndHoldsAtNineTenths) {
    auto op = world.Scenes().LoadSceneAsync("Heavy");
    ASSERT_NE(op, nullptr);
    // Set before any frame runs, so that a finished preparation cannot switch the scene by itself.
    op->SetAllowSceneActivation(false);
    world.RunFrames(3);
    // However many frames pass, the preparation stays stuck behind release after reporting 0.5.
    EXPECT_LT(op->Progress(), 0.9f);
    release = true;
    while (op->Progress() < 0.9f) std::this_thread::yield();
    // Read only once the preparation has returned: 0.9 says so.
    EXPECT_NE(preparedOn, std::this_thread::get_id());
    world.RunFrames(3);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);  // ready, but held back
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(world.Scenes().ActiveSceneName(), "Start");
    op->SetAllowSceneActivation(true);
    world.RunFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(world.Scenes().ActiveSceneName(), "Heavy");
    EXPECT_NE(Find("HeavyThing"), nullptr);
    EXPECT_EQ(Find("StartThing"), nullptr);
}

TEST_F(SceneFixture, InlinePreparationIsReadyAtOnce) {
    world.Scenes().SetPrepareInline(true);
    // Inline preparation runs on this thread inside LoadSceneAsync, so release must be set first
    // or the call would spin forever.
    release = true;
    auto op = world.Scenes().LoadSceneAsync("Heavy");
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    world.RunFrames(1);
    EXPECT_EQ(world.Scenes().ActiveSceneName(), "Heavy");
}

}  // namespace
}  // namespace prowl::test
