// LoadingScreenBench: the frames of free roam's loading screen while "GameScene" is prepared
// and uploaded, and the first frame after the switch, against the free-roam frame, drawn
// offscreen at 1280 × 720 in one session.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#ifdef PROWL_HAS_DESKTOP
#include "OffscreenRenderer.h"
#include "app/GameSession.h"
#include "engine/World.h"

namespace prowl {
namespace {

constexpr float Dt = 1.0f / 60.0f;

struct Timed {
    GlContext& context;
    World& world;
    double Frame() {
        auto start = std::chrono::steady_clock::now();
        world.Frame(Dt);
        context.Finish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
};

double Percentile(std::vector<double> ms, double p) {
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, static_cast<size_t>(p * static_cast<double>(ms.size())))];
}

/// One iteration: from the menu into "Loading" as its free-roam button does; every frame of
/// the loading screen until its loader switches (its bar easing, the load preparing on a
/// worker and the new scene's meshes uploading a share a frame), the frame after the switch,
/// then the median of 300 free-roam frames. Reported: the worst iteration of each.
void BM_LoadingScreenAgainstFreeRoam(benchmark::State& state) {
    SessionParts parts;
    parts.seed = 7;
    GameSession session(std::move(parts));
    World& world = session.GetWorld();
    GlContext* context = InstallOffscreenRenderer(state, world);
    if (!context) return;
    Timed timed{*context, world};
    double loadingP99 = 0, switchFrame = 0, firstAfter = 0, freeRoam = 0, loadingFrames = 0;
    for (auto _ : state) {
        if (!session.Start("Menu")) return state.SkipWithError("no scene named Menu");
        for (int i = 0; i < 30; ++i) timed.Frame();
        world.Scenes().LoadScene("Loading");
        timed.Frame();
        std::vector<double> loading;
        double last = 0;
        while (world.Scenes().ActiveSceneName() == "Loading") {
            last = timed.Frame();
            loading.push_back(last);
        }
        loading.pop_back();  // the frame that switches builds the new scene at its end
        const double first = timed.Frame();
        for (int i = 0; i < 120; ++i) timed.Frame();
        std::vector<double> roam;
        for (int i = 0; i < 300; ++i) roam.push_back(timed.Frame());
        state.SetIterationTime(Percentile(loading, 0.99) / 1e3);
        loadingP99 = std::max(loadingP99, Percentile(loading, 0.99));
        switchFrame = std::max(switchFrame, last);
        firstAfter = std::max(firstAfter, first);
        freeRoam = std::max(freeRoam, Percentile(roam, 0.5));
        loadingFrames = static_cast<double>(loading.size());
    }
    state.counters["free_roam_ms"] = freeRoam;
    state.counters["loading_p99_ms"] = loadingP99;
    state.counters["first_after_switch_ms"] = firstAfter;
    state.counters["switch_frame_ms"] = switchFrame;
    state.counters["loading_frames"] = loadingFrames;
    state.counters["loading_p99_x"] = loadingP99 / freeRoam;
    state.counters["first_after_x"] = firstAfter / freeRoam;
}
BENCHMARK(BM_LoadingScreenAgainstFreeRoam)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace prowl
#endif
