// MenuBench: opening the main menu (build to its first drawn frame, and the whole open with
// its preparation), and menu frames, the skin shop's live preview among them, against a
// free-roam frame, all drawn offscreen at 1280 × 720.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#ifdef PROWL_HAS_DESKTOP
#include "OffscreenRenderer.h"
#include "content/Content.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "game/modes/Menu.h"
#include "platform/MemoryPreferences.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

constexpr float Dt = 1.0f / 60.0f;

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> ms) {
    std::nth_element(ms.begin(), ms.begin() + static_cast<long>(ms.size() / 2), ms.end());
    return ms[ms.size() / 2];
}

/// From the sandbox into the menu as the game goes there: the menu's assets (portraits,
/// skins, meadow, music) are prepared on a worker and uploaded while the frames before the
/// switch show; timed are the frame whose end builds the menu and the menu's first frame,
/// drawn and finished.
void BM_MenuOpen(benchmark::State& state) {
    Prefs::Install(std::make_unique<MemoryPreferences>());
    World world;
    RegisterContent();
    GlContext* context = InstallOffscreenRenderer(state, world);
    if (!context) return;
    for (auto _ : state) {
        world.Scenes().SwitchNow("Sandbox");
        world.RunFrames(2, Dt);
        context->Finish();
        auto op = world.Scenes().LoadSceneAsync("Menu");
        op->SetAllowSceneActivation(false);
        while (op->Progress() < 0.9f) world.Frame(Dt);
        // The uploads go on over the frames the loading screen shows before it lets go.
        world.RunFrames(10, Dt);
        context->Finish();
        op->SetAllowSceneActivation(true);
        auto start = std::chrono::steady_clock::now();
        world.Frame(Dt);
        context->Finish();
        const double switchMs = MsSince(start);
        world.Frame(Dt);
        context->Finish();
        state.SetIterationTime(MsSince(start) / 1e3);
        state.counters["switch_ms"] = switchMs;
    }
}
BENCHMARK(BM_MenuOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

/// The same open with nothing done ahead: the preparation inline in the switch, and the
/// uploads at the first draw.
void BM_MenuOpenUnprepared(benchmark::State& state) {
    Prefs::Install(std::make_unique<MemoryPreferences>());
    World world;
    RegisterContent();
    world.Scenes().SetPrepareInline(true);
    RendererSettings settings;
    settings.preloadScenes = false;
    GlContext* context = InstallOffscreenRenderer(state, world, settings);
    if (!context) return;
    for (auto _ : state) {
        world.Scenes().SwitchNow("Sandbox");
        world.RunFrames(2, Dt);
        context->Finish();
        auto start = std::chrono::steady_clock::now();
        world.Scenes().SwitchNow("Menu");
        world.Frame(Dt);
        context->Finish();
        state.SetIterationTime(MsSince(start) / 1e3);
    }
}
BENCHMARK(BM_MenuOpenUnprepared)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

/// Appends the times of `frames` drawn frames of `scene` after a second in it; `setUp` runs first.
template <typename SetUp>
void TimeFrames(benchmark::State& state, const char* scene, int frames, SetUp&& setUp, std::vector<double>& ms) {
    Prefs::Install(std::make_unique<MemoryPreferences>());
    World world;
    RegisterContent();
    world.Rng().Seed(7);
    world.Scenes().SetPrepareInline(true);
    GlContext* context = InstallOffscreenRenderer(state, world);
    if (!context) return;
    world.Scenes().SwitchNow(scene);
    setUp(world);
    world.RunFrames(60, Dt);
    context->Finish();
    for (int i = 0; i < frames; ++i) {
        auto start = std::chrono::steady_clock::now();
        world.Frame(Dt);
        context->Finish();
        ms.push_back(MsSince(start));
    }
}

/// Side by side in one run: free roam, the menu with the skin shop open and its preview
/// turning (the time reported), and the menu's title over its lit set. The three take turns
/// in short spells, so a machine busy with other work weighs on all of them alike.
void BM_MenuFrameAgainstFreeRoam(benchmark::State& state) {
    constexpr int Spells = 6, Frames = 60;
    for (auto _ : state) {
        std::vector<double> freeRoam, shop, title;
        for (int spell = 0; spell < Spells; ++spell) {
            TimeFrames(state, "GameScene", Frames, [](World&) {}, freeRoam);
            TimeFrames(state, "Menu", Frames, [](World& w) {
                w.RunFrames(1, Dt);
                if (Menu* m = w.FindOfType<Menu>()) m->OnShop();
            }, shop);
            TimeFrames(state, "Menu", Frames, [](World&) {}, title);
        }
        if (freeRoam.empty() || shop.empty() || title.empty()) return;
        const double f = Median(freeRoam), s = Median(shop), t = Median(title);
        state.SetIterationTime(s / 1e3);
        state.counters["free_roam_ms"] = f;
        state.counters["shop_ms"] = s;
        state.counters["title_ms"] = t;
        state.counters["shop_share"] = s / f;
        state.counters["title_share"] = t / f;
    }
}
BENCHMARK(BM_MenuFrameAgainstFreeRoam)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace prowl
#endif
