// Quen_LoadGame: one counter step a frame, the optional slider, the gate on the host's start-up.
#include "game/flow/Quen_LoadGame.h"

#include <numeric>

#include "game/flow/FlowFixture.h"
#include "game/host/HostFixture.h"

namespace prowl::test {
namespace {

// The base builds the world first, so the members can spawn into it. The scripted host comes
// before the bridge, which therefore never runs without it.
struct GateWorld : FlowWorld {
    GateWorld() : FlowWorld("Boot") {}
    ScriptedHostInstalled host;
    OrvaPay& bridge = w.Spawn("OrvaPay").Add<OrvaPay>();
    Slider& bar = w.Spawn("slider").Add<Slider>([](Slider& s) { s.maxValue = 100; });

    Quen_LoadGame& Loader(const char* scene) {
        return w.Spawn("LoadGame").Add<Quen_LoadGame>([&](Quen_LoadGame& l) {
            l.NeedLoadSceneName = scene;
            l.slider = bar;
        });
    }
    // The call is only queued here. It takes effect in the next frame, so a test has to run one
    // before the gate opens.
    void HostIsDone() { w.QueueCall("OrvaPay", "javaToQor_InitEnd", std::nullopt); }
};

TEST(Quen_LoadGame, CountsEveryValueOnePerFrameAndWaitsForTheHost) {
    GateWorld t;
    t.w.Scenes().SetPrepareInline(true);
    // The scene is marked ready before the loader exists. Its preparation loops until then, and
    // run inline it would hold up the test's own thread for ever.
    t.Drive("FirstLoad").Finish();
    Quen_LoadGame& loader = t.Loader("FirstLoad");
    t.Frames(1);
    EXPECT_TRUE(t.log->Contains("Quen_LoadGame: FirstLoad"));
    // The first frame has already counted to 1, and 99 more give 2 to 100. Comparing the whole
    // sequence catches a skipped or repeated value that the final 100 would hide.
    std::vector<int> seen{loader.curProgressVaule};
    for (int i = 0; i < 99; ++i) {
        t.Frames(1);
        seen.push_back(loader.curProgressVaule);
    }
    std::vector<int> every(100);
    std::iota(every.begin(), every.end(), 1);
    EXPECT_EQ(seen, every);
    EXPECT_EQ(t.bar.Value(), 100);
    // At 100 without the host's end of start-up the screen stays up, for good.
    t.Frames(600);
    EXPECT_EQ(t.Active(), "Boot");
    EXPECT_EQ(loader.curProgressVaule, 100);
    EXPECT_FALSE(loader.async_operation->AllowSceneActivation());
    t.HostIsDone();
    t.Frames(1);
    EXPECT_EQ(t.Active(), "FirstLoad");
}

// The host's report opens the gate early, yet the counter still needs its 100 steps: 99 after 99
// frames, then 100 and the switch.
TEST(Quen_LoadGame, AHostThatIsDoneEarlyStillWaitsForOneHundredFrames) {
    GateWorld t;
    t.w.Scenes().SetPrepareInline(true);
    t.Drive("FirstLoad").Finish();
    t.Loader("FirstLoad");
    t.HostIsDone();
    t.Frames(99);
    EXPECT_EQ(t.Active(), "Boot");
    t.Frames(1);
    EXPECT_EQ(t.Active(), "FirstLoad");
}

TEST(Quen_LoadGame, StopsAtTheTargetWhileTheLoadIsBelowNineTenths) {
    GateWorld t;
    DrivenScene& scene = t.Drive("FirstLoad");
    scene.Report(0.5f);
    Quen_LoadGame& loader = t.Loader("FirstLoad");
    t.HostIsDone();
    t.Frames(1);
    // The first frame created the operation. Now the worker has to publish 0.9 × 0.5 = 0.45 before
    // the frames below are counted.
    FlowWorld::AwaitProgress(*loader.async_operation, 0.45f);
    t.Frames(200);
    EXPECT_EQ(loader.curProgressVaule, 45);  // 0.9 × 0.5 × 100
    EXPECT_EQ(t.bar.Value(), 45);
    scene.Finish();
    FlowWorld::AwaitProgress(*loader.async_operation, 0.9f);
    // The target jumps from 45 to 100. The slider follows it at once, while the counter takes its
    // usual single step to 46.
    t.Frames(1);
    EXPECT_EQ(t.bar.Value(), 100) << "the slider shows the target";
    EXPECT_EQ(loader.curProgressVaule, 46);
    // 46 + 54 = 100, the value at which the scene is released.
    t.Frames(54);
    EXPECT_EQ(t.Active(), "FirstLoad");
}

// The host is reported done, so the gate cannot be what holds the counter at 0. With an empty name
// no load is started at all.
TEST(Quen_LoadGame, WithoutASceneNameItLogsTheErrorAndNeverLoads) {
    GateWorld t;
    Quen_LoadGame& loader = t.Loader("");
    t.HostIsDone();
    t.Frames(200);
    EXPECT_EQ(t.log->Lines().back(), "需要加载场景名为空");
    EXPECT_EQ(loader.async_operation, nullptr);
    EXPECT_EQ(loader.curProgressVaule, 0);
    EXPECT_EQ(t.Active(), "Boot");
}

}  // namespace
}  // namespace prowl::test
