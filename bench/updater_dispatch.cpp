/*
 * Times whole world frames in which many small components get their update calls through one
 * shared object. The handlers only bump a counter, so they add next to nothing to the cost of
 * dispatch. The objects are built first, then the updater, then one untimed frame runs, and only
 * after that does allocation counting start.
 */
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/World.h"
#include "Plugins/App/Shared/Updates/Updater.h"

#include "support/CountingAllocator.h"

#include <benchmark/benchmark.h>

namespace {

struct Ticker : engine::Behaviour, game::IUpdatable, game::IFixedUpdatable, game::ILateUpdatable {
    int ticks = 0;
    void OnUpdate() override { ++ticks; }
    void OnFixedUpdate() override { ++ticks; }
    void OnLateUpdate() override { ++ticks; }
};

// One Updater serving 10,000 listeners spread over 100 child objects; one frame with one physics step.
void BM_UpdaterDispatch(benchmark::State& state) {
    engine::World world;
    auto& root = world.CreateGameObject("Crowd");
    for (int i = 0; i < 100; ++i) {
        auto& child = world.CreateGameObject("Person", &root.GetTransform());
        for (int j = 0; j < 100; ++j) child.AddComponent<Ticker>();
    }
    // Added once the crowd is complete, so every listener already exists under the transform it is
    // given.
    root.AddComponent<game::Updater>(&root.GetTransform());
    world.RunFrame(0.02f);  // first-frame hooks out of the way
    state.counters["listeners"] = 10000;
    state.counters["engine_per_frame_components"] = static_cast<double>(world.UpdateCount());
    bench::AllocationCounter counter(state);
    for (auto _ : state) world.RunFrame(0.02f);
}

}  // namespace

BENCHMARK(BM_UpdaterDispatch)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
