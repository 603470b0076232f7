// Start-up cost of the procedural sound kit: every clip, and each clip alone.
#include <benchmark/benchmark.h>

#include "content/sound/SoundKit.h"

namespace {

// Times building the sound kit as a whole and clip by clip; the whole-kit figure includes
// destroying the kit, which happens inside the loop.
void BM_WholeKit(benchmark::State& state) {
    for (auto _ : state) {
        prowl::SoundKit kit;
        benchmark::DoNotOptimize(kit.Clips().data());
    }
    state.SetLabel("all clips");
}
BENCHMARK(BM_WholeKit)->Unit(benchmark::kMillisecond);

void BM_OneClip(benchmark::State& state) {
    auto name = prowl::SoundKit::Names()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(prowl::SoundKit::Build(name));
    state.SetLabel(std::string(name));
}
// DenseRange includes both ends, hence the minus one: ten names would give indices 0 to 9.
BENCHMARK(BM_OneClip)->DenseRange(0, static_cast<int>(prowl::SoundKit::Names().size()) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
