// LoadingHandler: the load of "Game" starts at once and is released 3 seconds later.
#include "game/flow/LoadingHandler.h"

#include "game/flow/FlowFixture.h"

namespace prowl::test {
namespace {

// Each frame is 1/60 s. After the first frame, 170 more make 2.83 s, short of the 3 seconds, and
// 12 more make 3.03 s, just past them.
TEST(LoadingHandler, ReleasesAfterThreeSecondsThenSwitchesOnceLoaded) {
    FlowWorld t("MenuScene");
    DrivenScene& game = t.Drive("Game");
    LoadingHandler& loader = t.w.Spawn("LoadingPanel").Add<LoadingHandler>();
    t.Frames(1);
    ASSERT_NE(loader.async, nullptr);
    EXPECT_EQ(loader.async->SceneName(), "Game");
    t.Frames(170);  // 2.83 s
    EXPECT_FALSE(loader.async->AllowSceneActivation());
    t.Frames(12);
    // Released while the load still runs: the switch waits for it.
    EXPECT_TRUE(loader.async->AllowSceneActivation());
    // Keep a share of the operation, because the loader belongs to "MenuScene" and goes with it at
    // the switch. After that, only op may be read.
    std::shared_ptr<AsyncOperation> op = loader.async;
    t.Frames(5);
    EXPECT_EQ(t.Active(), "MenuScene");
    game.Finish();
    // Wait for the worker without running frames, so that the single frame below is the one that
    // switches.
    FlowWorld::AwaitProgress(*op, 0.9f);
    t.Frames(1);
    EXPECT_EQ(t.Active(), "Game");
    EXPECT_TRUE(op->IsDone());
}

// The load is ready almost at once, so the 3 seconds alone decide: 178 frames are 2.97 s, 181 are
// 3.02 s.
TEST(LoadingHandler, ALoadReadyBeforeTheWaitSwitchesTheFrameItIsReleased) {
    FlowWorld t("MenuScene");
    DrivenScene& game = t.Drive("Game");
    game.Finish();
    LoadingHandler& loader = t.w.Spawn("LoadingPanel").Add<LoadingHandler>();
    t.Frames(1);
    FlowWorld::AwaitProgress(*loader.async, 0.9f);
    t.Frames(178);
    EXPECT_EQ(t.Active(), "MenuScene");
    t.Frames(3);
    EXPECT_EQ(t.Active(), "Game");
}

TEST(LoadingHandler, AWaitHeldByAPauseHoldsTheSwitch) {
    FlowWorld t("MenuScene");
    DrivenScene& game = t.Drive("Game");
    game.Finish();
    LoadingHandler& loader = t.w.Spawn("LoadingPanel").Add<LoadingHandler>();
    t.Frames(1);
    Time::SetScale(0);
    // 400 frames would be 6.67 s at normal speed, but at scale 0 they add nothing to the wait.
    // Once the scale is back at 1, 185 frames give 3.08 s.
    t.Frames(400);
    EXPECT_FALSE(loader.async->AllowSceneActivation());
    Time::SetScale(1);
    FlowWorld::AwaitProgress(*loader.async, 0.9f);
    t.Frames(185);
    EXPECT_EQ(t.Active(), "Game");
}

}  // namespace
}  // namespace prowl::test
