#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

// Number of global operator new calls since the program started.
std::uint64_t AllocationCount();

// Counts the allocations made while alive and reports them per iteration.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

private:
    benchmark::State& _state;
    std::uint64_t _start;
};

}  // namespace bench
