// SceneSwitchBench: the worst frame after an asynchronous switch from the menu into the
// free-roam scene, drawn offscreen at 1280 × 720, with the new scene's meshes and pictures
// uploaded during the loading screen (preload) or when first drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#ifdef PROWL_HAS_DESKTOP
#include "OffscreenRenderer.h"
#include "content/Content.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "platform/MemoryPreferences.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

constexpr float Dt = 1.0f / 60.0f;
constexpr int FramesAfter = 30;

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// One iteration: "Menu", then an asynchronous load of "GameScene" released at once; the
/// frames until the switch are the loading screen's, the frame that switches builds the
/// scene, and the worst of the 30 frames after it is the time reported.
void BM_WorstFrameAfterSwitch(benchmark::State& state) {
    Prefs::Install(std::make_unique<MemoryPreferences>());
    World world;
    RegisterContent();
    world.Rng().Seed(7);
    RendererSettings settings;
    settings.preloadScenes = state.range(0) != 0;
    GlContext* context = InstallOffscreenRenderer(state, world, settings);
    if (!context) return;
    double worstLoading = 0, switchFrame = 0, first = 0;
    for (auto _ : state) {
        world.Scenes().SwitchNow("Menu");
        world.RunFrames(2, Dt);
        context->Finish();
        auto op = world.Scenes().LoadSceneAsync("GameScene");
        worstLoading = 0;
        while (true) {
            auto start = std::chrono::steady_clock::now();
            world.Frame(Dt);
            context->Finish();
            double ms = MsSince(start);
            if (op->IsDone()) {
                switchFrame = ms;
                break;
            }
            worstLoading = std::max(worstLoading, ms);
        }
        double worst = 0;
        for (int i = 0; i < FramesAfter; ++i) {
            auto start = std::chrono::steady_clock::now();
            world.Frame(Dt);
            context->Finish();
            double ms = MsSince(start);
            if (i == 0) first = ms;
            worst = std::max(worst, ms);
        }
        state.SetIterationTime(worst / 1e3);
        state.counters["first_ms"] = first;
        state.counters["switch_frame_ms"] = switchFrame;
        state.counters["worst_loading_ms"] = worstLoading;
    }
}
BENCHMARK(BM_WorstFrameAfterSwitch)->ArgName("preload")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace prowl
#endif
