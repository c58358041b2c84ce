#pragma once

#include "support/CountingAllocator.h"
#include "support/Repetitions.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench {

// Runs the frame warmUp times, then times one frame per benchmark iteration: the median and p99
// go to the repetition figures under name, the allocations per frame into the benchmark's counters.
template <typename Frame>
void TimeFrames(benchmark::State& state, const std::string& name, int warmUp, Frame&& frame) {
    for (int i = 0; i < warmUp; ++i) frame();
    std::vector<double> frames;
    frames.reserve(static_cast<std::size_t>(state.max_iterations));
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            frame();
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    RecordRepetition(name + " median", Percentile(frames, 0.5));
    RecordRepetition(name + " p99", Percentile(frames, 0.99));
    state.counters["median_ms"] = Percentile(frames, 0.5);
}

}  // namespace bench
