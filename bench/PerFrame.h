#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace hq::bench {

// Times per frame in milliseconds. The machine is shared: with --benchmark_repetitions,
// the fastest repetition ("_min") shows what the code costs.
inline void PerFrame(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->ComputeStatistics("min", [](const std::vector<double>& v) {
            return *std::min_element(v.begin(), v.end());
        });
}

} // namespace hq::bench
