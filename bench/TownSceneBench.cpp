// TownSceneBench: a frame of the rampage town "Game" (60 pedestrians, 40 cars) headless and
// drawn at 1280 × 720, beside a drawn frame of free roam from the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "FrameTiming.h"
#ifdef PROWL_HAS_DESKTOP
#include "OffscreenRenderer.h"
#endif
#include "content/Content.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "game/flow/StaticClass.h"
#include "game/missions/GameMenuHandler.h"
#include "platform/MemoryPreferences.h"
#include "platform/Preferences.h"

namespace prowl {
namespace {

constexpr float Dt = 1.0f / 60.0f;

/// A world with the game's content, switched into `scene`.
struct BenchWorld {
    explicit BenchWorld(benchmark::State& state, bool drawn) {
        Prefs::Install(std::make_unique<MemoryPreferences>());
        world.Rng().Seed(7);
        world.Scenes().SetPrepareInline(true);
#ifdef PROWL_HAS_DESKTOP
        if (drawn) context = InstallOffscreenRenderer(state, world);
#else
        (void)state;
        (void)drawn;
#endif
        RegisterContent();
    }
    void Finish() {
#ifdef PROWL_HAS_DESKTOP
        if (context) context->Finish();
#endif
    }
    World world;
#ifdef PROWL_HAS_DESKTOP
    GlContext* context = nullptr;
#endif
};

/// Mission 4 begun: the objective confirmed, the deer running up an avenue with an attack
/// open, the pedestrians it passes fleeing, the drivers on their ring.
void PlayTown(BenchWorld& b) {
    StaticClass::Reset();
    StaticClass::levelIndex = 4;
    b.world.Scenes().SwitchNow("Game");
    b.world.RunFrames(2, Dt);
    if (auto* menu = b.world.FindOfType<GameMenuHandler>()) menu->OnButton("ObjectiveOK");
    ControlKit& kit = b.world.Service<Input>().Kit();
    kit.SetAxis("Vertical", 1);
    kit.Hold("runButton");
    kit.Hold("g");
    b.world.RunFrames(2, Dt);
    kit.Release("g");
    b.world.RunFrames(60, Dt);
}

void Counters(benchmark::State& state, World& world) {
    state.counters["pedestrians"] = static_cast<double>(world.CountWithTag("Pedestrians"));
    state.counters["cars"] = static_cast<double>(world.CountWithTag("car"));
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
}

void BM_TownFrame(benchmark::State& state) {
    BenchWorld b(state, false);
    PlayTown(b);
    Counters(state, b.world);
    TimeFrames(state, [&] { b.world.Frame(Dt); });
}
BENCHMARK(BM_TownFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

#ifdef PROWL_HAS_DESKTOP
/// The whole frame loop and the drawing, waited for to its end.
template <typename Setup>
void TimeDrawn(benchmark::State& state, Setup&& setup) {
    BenchWorld b(state, true);
    if (!b.context) return;
    setup(b);
    Counters(state, b.world);
    b.Finish();
    TimeFrames(state, [&] {
        b.world.Frame(Dt);
        b.Finish();
    });
    if (const auto* renderer = b.world.FindService<GlRenderer>()) {
        const RenderStats& s = renderer->Stats();
        state.counters["draw_calls"] = s.drawCalls;
        state.counters["triangles"] = static_cast<double>(s.triangles);
        state.counters["shadow_triangles"] = static_cast<double>(s.shadowTriangles);
    }
}

void BM_TownRendered(benchmark::State& state) { TimeDrawn(state, PlayTown); }
BENCHMARK(BM_TownRendered)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_FreeRoamRendered(benchmark::State& state) {
    TimeDrawn(state, [](BenchWorld& b) {
        b.world.Scenes().SwitchNow("GameScene");
        b.world.RunFrames(120, Dt);
    });
}
BENCHMARK(BM_FreeRoamRendered)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
#endif

}  // namespace
}  // namespace prowl
