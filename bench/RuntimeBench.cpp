// Runtime core costs: per-frame dispatch, tag lookup, and an idle frame with its allocations.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/World.h"

namespace prowl {
namespace {

// Sets the cost of the world's frame loop beside a hand-written baseline. Spinner does a single
// float addition per Update, so the world benchmarks that use it measure mostly the engine around
// that addition, while the plain loop shows the same addition behind a bare virtual call. Worlds
// are filled before the timed loop, which keeps spawning out of the figures. Allocations per frame
// come from the difference of one shared counter.
class Spinner : public Behaviour {
    PROWL_COMPONENT(Spinner, Behaviour)
public:
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

// The same work as a plain loop of virtual calls over a contiguous array.
struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainSpinner : PlainBase {
    float angle = 0;
    void Update() override { angle += 0.5f; }
};
// As big as a runtime component, to tell memory footprint from dispatch cost.
struct PaddedSpinner : PlainBase {
    float angle = 0;
    char payload[48] = {};
    void Update() override { angle += 0.5f; }
};

void BM_DispatchUpdateHooks(benchmark::State& state) {
    World world;
    for (int i = 0; i < state.range(0); ++i) world.Spawn("S").Add<Spinner>();
    // One untimed frame, so whatever the first frame does for newly spawned objects is not
    // measured.
    world.RunFrames(1);
    for (auto _ : state) world.Frame(0.0f);  // no physics step: Update dispatch dominates
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DispatchUpdateHooks)->Arg(1000)->Arg(10000);

template <typename T>
void BM_PlainVirtualLoop(benchmark::State& state) {
    // Sized once and never grown, because items keeps pointers into it.
    std::vector<T> owned(static_cast<size_t>(state.range(0)));
    std::vector<PlainBase*> items;
    for (auto& o : owned) items.push_back(&o);
    for (auto _ : state) {
        for (PlainBase* p : items) p->Update();
        // Makes the compiler treat memory as read here, so it cannot drop the additions to angle.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualLoop<PlainSpinner>)->Arg(10000);
BENCHMARK(BM_PlainVirtualLoop<PaddedSpinner>)->Arg(10000);

void BM_FindAllWithTag(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10000; ++i) {
        GameObject& o = world.Spawn("O" + std::to_string(i));
        // Tags i = 0, 500, ... 9500, so 20 of the 10,000 objects are bears.
        o.SetTag(i % 500 == 0 ? "bear" : "tree");
    }
    for (auto _ : state) {
        auto& all = world.FindAllWithTag("bear");
        benchmark::DoNotOptimize(all.size());
    }
}
BENCHMARK(BM_FindAllWithTag);

void BM_IdleFrame1000Objects(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i) world.Spawn("O").SetTag("prop");
    world.RunFrames(120);
    // Read after the warm-up frames, so the allocations of spawning and settling are not charged
    // to the timed ones.
    long before = prowl::bench::allocations.load();
    for (auto _ : state) world.Frame(1.0f / 60.0f);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(prowl::bench::allocations.load() - before) / double(state.iterations()));
}
BENCHMARK(BM_IdleFrame1000Objects);

void BM_Frame1000Behaviours(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i) world.Spawn("O").Add<Spinner>();
    world.RunFrames(120);
    long before = prowl::bench::allocations.load();
    for (auto _ : state) world.Frame(1.0f / 60.0f);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(prowl::bench::allocations.load() - before) / double(state.iterations()));
}
BENCHMARK(BM_Frame1000Behaviours);

}  // namespace
}  // namespace prowl
