#pragma once

#include "support/CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

// Runs `step` warmUpSteps times untimed, then once per benchmark iteration with
// only the step itself timed and its allocations counted; returns ms per step.
template <typename Step>
double MillisecondsPerStep(benchmark::State& state, int warmUpSteps, Step&& step) {
    for (int i = 0; i < warmUpSteps; ++i) step();
    std::chrono::steady_clock::duration total{};
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            step();
            total += std::chrono::steady_clock::now() - start;
        }
    }
    return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
}

}  // namespace bench
