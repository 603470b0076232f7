// FrameTiming: times each frame of a benchmark loop on its own and reports the median.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace prowl {

/// Runs `frame` once per iteration, gives its wall time to the benchmark as manual time and
/// reports the median as "median_ms", which one slow frame does not move.
template <typename F>
void TimeFrames(benchmark::State& state, F&& frame) {
    std::vector<double> ms;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        frame();
        auto end = std::chrono::steady_clock::now();
        double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        ms.push_back(seconds * 1e3);
    }
    std::nth_element(ms.begin(), ms.begin() + static_cast<long>(ms.size() / 2), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
}

}  // namespace prowl
