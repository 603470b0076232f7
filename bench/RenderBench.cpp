// RenderBench: offscreen frame time at 1280x720 of the Showcase (a landscape with ~2,000
// props, the seven animated animals, shadows, particles and a HUD), with draw calls and
// triangles as counters.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "backends/sdl/GlContext.h"
#include "backends/sdl/render/GlRenderer.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

namespace prowl {
namespace {

/// CPU time of every thread of the process, the renderer's workers included: unlike the
/// wall time it does not grow when other programs share the machine.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::unique_ptr<GlContext>& Context(std::string& error) {
    static std::unique_ptr<GlContext> context = CreateOffscreenContext(1280, 720, error);
    return context;
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(static_cast<double>(v.size()) * p))];
}

/// One frame per iteration: the whole frame loop (gameplay, animation, particles, UI) and
/// the drawing, waited for to its end. With `overlook` the scene's orbiting camera is
/// stopped and the view taken from high over the valley, where most props are in sight.
void BM_Showcase(benchmark::State& state, bool overlook) {
    std::string error;
    std::unique_ptr<GlContext>& context = Context(error);
    if (!context) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    SessionParts parts;
    parts.prepareInline = true;
    GameSession session(std::move(parts));
    World& world = session.GetWorld();
    std::unique_ptr<GlRenderer> made = GlRenderer::Create(world, *context, RendererSettings{}, error);
    if (!made) {
        state.SkipWithError(error.c_str());
        return;
    }
    GlRenderer& renderer = session.InstallRenderer(std::move(made));
    if (!session.Start("Showcase")) {
        state.SkipWithError("no Showcase scene");
        return;
    }
    GameObject* camera = world.FindWithTag(Camera::MainTag);
    if (overlook && camera) {
        for (auto& c : camera->Components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !dynamic_cast<Camera*>(b)) b->SetEnabled(false);
        camera->SetPosition({-150, 60, -150});
        camera->LookAt({20, 0, 20});
    }
    for (int i = 0; i < 5; ++i) world.Frame(1.0f / 60);
    context->Finish();

    std::vector<double> frames, submits;
    double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world.Frame(1.0f / 60);
        auto submitted = std::chrono::steady_clock::now();
        context->Finish();
        auto end = std::chrono::steady_clock::now();
        submits.push_back(std::chrono::duration<double>(submitted - start).count());
        frames.push_back(std::chrono::duration<double>(end - start).count());
        state.SetIterationTime(frames.back());
    }
    const RenderStats& s = renderer.Stats();
    state.counters["median_ms"] = Percentile(frames, 0.5) * 1000;
    state.counters["p90_ms"] = Percentile(frames, 0.9) * 1000;
    // Running the frame loop and handing the commands over, before waiting for the drawing.
    state.counters["submit_ms"] = Percentile(submits, 0.5) * 1000;
    state.counters["cpu_ms_all_threads"] = (ProcessCpuSeconds() - cpuBefore) * 1000 / static_cast<double>(frames.size());
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["shadow_draws"] = s.shadowDrawCalls;
    state.counters["placements"] = s.instances;
    state.counters["triangles"] = static_cast<double>(s.triangles);
    state.counters["shadow_triangles"] = static_cast<double>(s.shadowTriangles);
}

BENCHMARK_CAPTURE(BM_Showcase, OrbitingCamera, false)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(4);
BENCHMARK_CAPTURE(BM_Showcase, Overlook, true)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(4);

}  // namespace
}  // namespace prowl
