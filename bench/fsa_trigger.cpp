// The automaton's cost per trigger with all four events listened to, next to a
// hand-written switch doing the same transitions and raising the same events
// through std::function; the ratio of their medians over interleaved repetitions.
#include "Plugins/FSA/ConfigurableState.h"
#include "Plugins/FSA/Fsa.h"
#include "support/CountingAllocator.h"
#include "support/Repetitions.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>

namespace {

enum class Signal : std::int32_t { Noise = 0, Danger = 1, Calm = 2, Lost = 3 };

// Idle -Noise-> Alert -Danger-> Flee -Calm-> Idle; Lost is ignored everywhere.
constexpr std::array<Signal, 8> kSequence = {Signal::Noise, Signal::Lost,   Signal::Danger, Signal::Lost,
                                             Signal::Calm,  Signal::Danger, Signal::Noise,  Signal::Calm};

// Shared by both contenders so that their handlers do the same additions. The hand-written switch
// uses only triggers and changes, as it has no run or stop.
struct Counters {
    std::int64_t ran = 0, stopped = 0, triggers = 0, changes = 0;
};

// A fixed count gives both contenders the same work. It is a multiple of the eight signals in
// kSequence, so each run makes 2,500,000 whole passes.
constexpr int kTriggers = 20'000'000;
constexpr int kRepetitions = 9;

// Call it right after the timed loop, with a start taken just before it, or setup leaks into the
// figure. The elapsed time is divided by the iterations: 100 ms over 20,000,000 triggers records 5
// ns.
void RecordNanoseconds(benchmark::State& state, const char* name,
                       std::chrono::steady_clock::time_point start) {
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    bench::RecordRepetition(name, ns / static_cast<double>(state.iterations()));
}

void FsaTrigger(benchmark::State& state) {
    // The states are passed by pointer and declared before the automaton, so they are destroyed
    // after it.
    game::ConfigurableState<Signal> idle, alert, flee;
    idle.Add(Signal::Noise, &alert);
    alert.Add(Signal::Danger, &flee);
    alert.Add(Signal::Calm, &idle);
    flee.Add(Signal::Calm, &idle);
    game::Fsa<Signal> fsa(&idle);
    Counters counters;
    // Subscribed ahead of Run, so the handler is already in place when the automaton starts.
    fsa.SubscribeRan([&](auto&) { ++counters.ran; });
    fsa.SubscribeStopped([&](auto&) { ++counters.stopped; });
    fsa.SubscribeTriggerReceived([&](auto&, Signal) { ++counters.triggers; });
    fsa.SubscribeStateChanged([&](auto&, const auto&) { ++counters.changes; });
    fsa.Run();

    std::size_t next = 0;
    bench::AllocationCounter allocations(state);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // From Idle, one pass of the sequence changes state five times and has three signals
        // ignored (both Lost, and Danger while in Idle). It ends in Idle, so every pass repeats
        // the same path.
        fsa.Trigger(kSequence[next]);
        next = (next + 1) % kSequence.size();
    }
    RecordNanoseconds(state, "fsa", start);
    benchmark::DoNotOptimize(counters);
}
BENCHMARK(FsaTrigger)->Iterations(kTriggers);

enum class Mood { Idle, Alert, Flee };

void HandWrittenSwitch(benchmark::State& state) {
    Mood mood = Mood::Idle;
    Counters counters;
    const std::function<void(Signal)> triggerReceived = [&](Signal) { ++counters.triggers; };
    const std::function<void(Mood, Mood)> stateChanged = [&](Mood, Mood) { ++counters.changes; };
    std::size_t next = 0;
    bench::AllocationCounter allocations(state);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const Signal signal = kSequence[next];
        next = (next + 1) % kSequence.size();
        // Kept because the switch overwrites mood, while stateChanged needs both ends of the move.
        const Mood old = mood;
        // Assumes a move; the branches for signals the current mood ignores clear it.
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
        // An ignored signal skips stateChanged but still reaches triggerReceived, so triggers
        // grows by eight a pass and changes by five.
        if (moved) stateChanged(old, mood);
        triggerReceived(signal);
        benchmark::DoNotOptimize(mood);
    }
    RecordNanoseconds(state, "switch", start);
    benchmark::DoNotOptimize(counters);
}
BENCHMARK(HandWrittenSwitch)->Iterations(kTriggers);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::RunInterleaved(argc, argv, kRepetitions)) return 1;
    const double fsa = bench::MedianOf("fsa"), hand = bench::MedianOf("switch");
    // Both medians must be positive before the ratio is formed, which also rules out a division by
    // zero.
    if (fsa > 0.0 && hand > 0.0)
        std::printf("trigger: median automaton %.2f ns, hand-written switch %.2f ns, ratio of medians %.2f\n",
                    fsa, hand, fsa / hand);
    return 0;
}
