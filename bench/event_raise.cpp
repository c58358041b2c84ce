#include "Engine/Core/Event.h"

#include "support/CountingAllocator.h"

#include <benchmark/benchmark.h>

// Raising a built event must not allocate, whatever the number of handlers.
static void BM_EventRaise(benchmark::State& state) {
    engine::Event<int> event;
    int sum = 0;
    for (int i = 0; i < state.range(0); ++i) event.Subscribe([&sum](int v) { sum += v; });
    event.Raise(1);  // warm up
    bench::AllocationCounter counter(state);
    for (auto _ : state) {
        event.Raise(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EventRaise)->Arg(1)->Arg(8)->Arg(64);

// A handler that raises the same event again, one level deep.
static void BM_EventRaiseNested(benchmark::State& state) {
    engine::Event<int> event;
    int sum = 0;
    for (int i = 0; i < state.range(0); ++i) {
        event.Subscribe([&](int depth) {
            sum += depth;
            if (depth == 0 && i == 0) event.Raise(1);
        });
    }
    event.Raise(0);
    bench::AllocationCounter counter(state);
    for (auto _ : state) {
        event.Raise(0);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EventRaiseNested)->Arg(8);

BENCHMARK_MAIN();
