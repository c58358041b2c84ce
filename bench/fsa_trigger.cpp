// The automaton's cost per trigger with all four events listened to, next to
// a hand-written switch doing the same transitions and counting.
#include "Plugins/FSA/ConfigurableState.h"
#include "Plugins/FSA/Fsa.h"
#include "support/CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

namespace {

enum class Signal : std::int32_t { Noise = 0, Danger = 1, Calm = 2, Lost = 3 };

// Idle -Noise-> Alert -Danger-> Flee -Calm-> Idle; Lost is ignored everywhere.
constexpr std::array<Signal, 8> kSequence = {Signal::Noise, Signal::Lost,   Signal::Danger, Signal::Lost,
                                             Signal::Calm,  Signal::Danger, Signal::Noise,  Signal::Calm};

struct Counters {
    std::int64_t ran = 0, stopped = 0, triggers = 0, changes = 0;
};

void FsaTrigger(benchmark::State& state) {
    game::ConfigurableState<Signal> idle, alert, flee;
    idle.Add(Signal::Noise, &alert);
    alert.Add(Signal::Danger, &flee);
    alert.Add(Signal::Calm, &idle);
    flee.Add(Signal::Calm, &idle);
    game::Fsa<Signal> fsa(&idle);
    Counters counters;
    fsa.SubscribeRan([&](auto&) { ++counters.ran; });
    fsa.SubscribeStopped([&](auto&) { ++counters.stopped; });
    fsa.SubscribeTriggerReceived([&](auto&, Signal) { ++counters.triggers; });
    fsa.SubscribeStateChanged([&](auto&, const auto&) { ++counters.changes; });
    fsa.Run();

    std::size_t next = 0;
    bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        fsa.Trigger(kSequence[next]);
        next = (next + 1) % kSequence.size();
    }
    benchmark::DoNotOptimize(counters);
}
BENCHMARK(FsaTrigger);

enum class Mood { Idle, Alert, Flee };

void HandWrittenSwitch(benchmark::State& state) {
    Mood mood = Mood::Idle;
    Counters counters;
    std::size_t next = 0;
    bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        const Signal signal = kSequence[next];
        next = (next + 1) % kSequence.size();
        bool moved = true;
        switch (mood) {
            case Mood::Idle:
                if (signal == Signal::Noise)
                    mood = Mood::Alert;
                else
                    moved = false;
                break;
            case Mood::Alert:
                if (signal == Signal::Danger)
                    mood = Mood::Flee;
                else if (signal == Signal::Calm)
                    mood = Mood::Idle;
                else
                    moved = false;
                break;
            case Mood::Flee:
                if (signal == Signal::Calm)
                    mood = Mood::Idle;
                else
                    moved = false;
                break;
        }
        if (moved) ++counters.changes;
        ++counters.triggers;
        benchmark::DoNotOptimize(mood);
    }
    benchmark::DoNotOptimize(counters);
}
BENCHMARK(HandWrittenSwitch);

}  // namespace

BENCHMARK_MAIN();
