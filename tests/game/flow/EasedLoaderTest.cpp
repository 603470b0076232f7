// The eased loaders: the bar's easing, snapping and label, the release at 100, the scene each
// one runs in, and FirstLoad's 2-second splash.
#include "game/flow/EasedLoader.h"

#include <cmath>

#include "game/CaseName.h"
#include "game/flow/FirstLoad.h"
#include "game/flow/FlowFixture.h"

namespace prowl::test {
namespace {

/// A loading screen's bar "rogressbar" and label "progresstext", kept across the switch so a
/// test can read them after it.
struct Screen {
    Slider& bar;
    Text& label;
    // The label starts as "scene text", so a test can tell a label the loader never wrote from one
    // it did.
    explicit Screen(World& w)
        : bar(Kept(w, "rogressbar").Add<Slider>()),
          label(Kept(w, "progresstext").Add<Text>([](Text& t) { t.text = "scene text"; })) {}

private:
    static GameObject& Kept(World& w, const char* name) {
        GameObject& o = w.Spawn(name);
        w.DontDestroyOnLoad(o);
        return o;
    }
};

struct StepCase {
    const char* name;
    float bar;       // the bar before the frame
    bool loaded;     // the data is in: the load reports 0.9, so the target is 1
    float dt;
    float loadSpeed;
    float barAfter;
    const char* label;
    bool released;
};

class EasedStep : public testing::TestWithParam<StepCase> {};

// One frame of zero length starts the load, then the bar is placed by hand and a single frame of
// the case's length is measured.
TEST_P(EasedStep, MovesTheBarAndWritesTheLabel) {
    const StepCase& c = GetParam();
    FlowWorld t("Loading");
    DrivenScene& game = t.Drive("GameScene");
    game.Report(0.5f);
    if (c.loaded) game.Finish();
    Screen screen(t.w);
    LoadScene& loader = t.w.Spawn("Loader").Add<LoadScene>([&](LoadScene& l) { l.loadSpeed = c.loadSpeed; });
    t.Frames(1, 0);
    ASSERT_NE(loader.asOp, nullptr);
    // A released case destroys the old scene and the loader with it, so the test keeps its own
    // share of the operation to read afterwards.
    std::shared_ptr<AsyncOperation> op = loader.asOp;
    // The bar's target follows the load's progress, so that has to arrive before the measured
    // frame.
    FlowWorld::AwaitProgress(*op, c.loaded ? 0.9f : 0.45f);
    screen.bar.SetValue(c.bar);
    // The bar moves by gap × dt × speed: from 0.2 toward 1 with 0.1 s at speed 2 it gains 0.8 ×
    // 0.2 and lands on 0.36. From 0.4 toward 0.45 with 0.3 s at speed 1 it gains 0.015 and reads
    // 41%, not 42%.
    t.Frames(1, c.dt);
    EXPECT_NEAR(screen.bar.Value(), c.barAfter, 1e-5f);
    EXPECT_EQ(screen.label.text, c.label);
    EXPECT_EQ(op->AllowSceneActivation(), c.released);
    // Release and switch fall in the same frame, so the active scene has already changed here.
    EXPECT_EQ(t.Active(), c.released ? "GameScene" : "Loading");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EasedStep,
    testing::Values(
        // Within 0.01 of the target after the step: snaps onto it, reads 100 and switches.
        StepCase{"SnapsAt0995", 0.995f, true, 1.0f / 60, 1, 1, "100%", true},
        StepCase{"EasesOnAt098", 0.98f, true, 1.0f / 60, 1, 0.98f + 0.02f / 60, "98%", false},
        // frame time × speed of 1 or more closes the whole gap.
        StepCase{"LongFrameReachesTheTarget", 0.2f, true, 0.3f, 4, 1, "100%", true},
        StepCase{"SpeedScalesTheStep", 0.2f, true, 0.1f, 2, 0.36f, "36%", false},
        // A load below 0.9 is a target of its own: 0.9 × 0.5 here.
        StepCase{"PartialLoad", 0.4f, false, 0.3f, 1, 0.415f, "41%", false},
        StepCase{"PausedFrameKeepsTheBar", 0.3f, true, 0, 1, 0.3f, "30%", false}),
    CaseName{});

TEST(EasedLoader, AHalfLoadHoldsTheLabelAtFiftyAndItIsWrittenEveryFrame) {
    FlowWorld t("Loading");
    DrivenScene& game = t.Drive("GameScene");
    game.Report(0.5f / 0.9f + 1e-6f);  // a load that reports 0.5, not a rounding below it
    Screen screen(t.w);
    LoadScene& loader = t.w.Spawn("Loader").Add<LoadScene>();
    t.Frames(1);
    FlowWorld::AwaitProgress(*loader.asOp, 0.5f);
    int highest = 0;
    for (int i = 0; i < 600; ++i) {
        t.Frames(1);
        // The highest reading of all frames is kept, so a brief overshoot past 50 would show. stoi
        // stops at the percent sign, but it would throw on the initial "scene text", so the label
        // must be written from the first frame on.
        highest = std::max(highest, std::stoi(screen.label.text));
    }
    EXPECT_EQ(highest, 50);
    EXPECT_EQ(screen.label.text, "50%");
    // Below 0.9 the target is the raw progress; it is not stretched toward 1.
    EXPECT_FLOAT_EQ(loader.targetValue, loader.asOp->Progress());
    // The bar sits on its target, yet the label is written again.
    screen.label.text = "stale";
    t.Frames(1);
    EXPECT_EQ(screen.label.text, "50%");
    EXPECT_EQ(t.Active(), "Loading");
}

TEST(EasedLoader, TheSwitchComesOnlyAfterTheLabelReadOneHundred) {
    FlowWorld t("Loading");
    DrivenScene& game = t.Drive("GameScene");
    Screen screen(t.w);
    t.w.Spawn("Loader").Add<LoadScene>();
    t.Frames(30);
    game.Finish();
    FlowWorld::AwaitProgress(*t.w.FindOfType<LoadScene>()->asOp, 0.9f);
    std::string last;
    // `last` takes the label before each frame, so after the loop it holds the reading from just
    // before the switching frame, while the label holds what that frame wrote.
    while (t.Active() == "Loading") {
        last = screen.label.text;
        t.Frames(1);
        // Turns a switch that never comes into a failure instead of an endless loop.
        ASSERT_LT(t.w.Time().frameCount, 2000u);
    }
    EXPECT_EQ(t.Active(), "GameScene");
    EXPECT_EQ(screen.label.text, "100%");
    EXPECT_NE(last, "100%") << "the frame that reads 100 is the frame that switches";
}

struct HomeCase {
    const char* name;
    // A function, because each case adds a different loader type; the test handles both through
    // their EasedLoader base.
    std::function<EasedLoader&(GameObject&)> add;
    const char* home;
    const char* target;
};

class LoaderHome : public testing::TestWithParam<HomeCase> {};

// The first half runs in a foreign scene and its world is gone before the second half builds one
// in the loader's home scene. The target's data is ready in both, so only the scene decides
// whether a load starts.
TEST_P(LoaderHome, LoadsItsTargetOnlyFromItsOwnScene) {
    {
        FlowWorld t("SomewhereElse");
        t.Drive(GetParam().target).Finish();
        Screen screen(t.w);
        // A value other than zero, so the check below proves that the loader resets the bar even
        // where it starts no load.
        screen.bar.SetValue(0.7f);
        EasedLoader& loader = GetParam().add(t.w.Spawn("Loader"));
        t.Frames(300);
        EXPECT_EQ(loader.asOp, nullptr);
        EXPECT_EQ(screen.bar.Value(), 0);
        EXPECT_EQ(screen.label.text, "scene text");
        EXPECT_EQ(t.Active(), "SomewhereElse");
    }
    FlowWorld t(GetParam().home);
    t.w.Scenes().SetPrepareInline(true);
    t.Drive(GetParam().target).Finish();
    Screen screen(t.w);
    GetParam().add(t.w.Spawn("Loader"));
    // Stops at the switch or after 600 frames; the check that follows tells the two apart.
    for (int i = 0; i < 600 && t.Active() == GetParam().home; ++i) t.Frames(1);
    EXPECT_EQ(t.Active(), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(
    Loaders, LoaderHome,
    testing::Values(
        HomeCase{"LoadScene", [](GameObject& o) -> EasedLoader& { return o.Add<LoadScene>(); }, "Loading", "GameScene"},
        HomeCase{"LoadLvMode", [](GameObject& o) -> EasedLoader& { return o.Add<LoadLvMode>(); }, "LoadLvMode", "LevelMode"}),
    CaseName{});

TEST(LoadScene, WithoutItsBarAndLabelItSaysSoAndStillLoads) {
    FlowWorld t("Loading");
    DrivenScene& game = t.Drive("GameScene");
    game.Finish();
    t.w.Scenes().SetPrepareInline(true);
    // No Screen is built here, so neither name can be found.
    t.w.Spawn("Loader").Add<LoadScene>();
    t.Frames(1);
    EXPECT_TRUE(t.log->Contains("LoadScene no rogressbar"));
    EXPECT_TRUE(t.log->Contains("LoadScene no progresstext"));
    for (int i = 0; i < 600 && t.Active() == "Loading"; ++i) t.Frames(1);
    EXPECT_EQ(t.Active(), "GameScene");
}

/// The start-up scene's loader, its bar and label set in the scene.
struct SplashWorld : FlowWorld {
    explicit SplashWorld(const char* scene) : FlowWorld(scene) {}
    // Members are built in order after the base: the screen needs the base's world, and the
    // loader's set-up needs the screen, so it must stay above `loader`.
    Screen screen{w};
    FirstLoad& loader = w.Spawn("Loader").Add<FirstLoad>([this](FirstLoad& f) {
        f.progressBar = screen.bar;
        f.progressAmount = screen.label;
    });
};

TEST(FirstLoad, HoldsTheBarAtZeroForTwoSecondsThenLoadsTheMenu) {
    SplashWorld t("FirstLoad");
    DrivenScene& menu = t.Drive("Menu");
    menu.Finish();
    t.w.Scenes().SetPrepareInline(true);
    // Moved off zero so that the next check sees the loader put it back.
    t.screen.bar.SetValue(0.4f);
    t.Frames(1);
    EXPECT_EQ(t.screen.bar.Value(), 0);
    // With the frame before, 118 frames of 1/60 s: just short of the 2 s splash. The 5 frames
    // further down make 123, or 2.05 s, by which time the load must have started.
    t.Frames(117);  // 1.97 s
    EXPECT_EQ(t.loader.asOp, nullptr);
    EXPECT_EQ(t.screen.bar.Value(), 0);
    EXPECT_EQ(t.screen.label.text, "scene text");
    t.Frames(5);
    ASSERT_NE(t.loader.asOp, nullptr);
    EXPECT_EQ(t.loader.asOp->SceneName(), "Menu");
    std::string last;
    while (t.Active() == "FirstLoad") {
        last = t.screen.label.text;
        t.Frames(1);
        ASSERT_LT(t.w.Time().frameCount, 2000u);
    }
    EXPECT_EQ(t.screen.label.text, "100%");
    EXPECT_NE(last, "100%");
}

TEST(FirstLoad, StaysIdleInAnyOtherScene) {
    SplashWorld t("Loading");
    DrivenScene& menu = t.Drive("Menu");
    menu.Finish();
    // 5 s, well past the splash, with the menu's data ready: only the scene's name keeps the
    // loader idle.
    t.Frames(300);
    EXPECT_EQ(t.loader.asOp, nullptr);
    EXPECT_EQ(t.screen.label.text, "scene text");
    EXPECT_EQ(t.Active(), "Loading");
}

}  // namespace
}  // namespace prowl::test
