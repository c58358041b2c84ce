// Scene-built machines: one trigger through the component, its updater and two
// listeners; and a frame of 1,000 machines each driving a behaviour.
#include "Engine/Core/World.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Components/Easy/EasyFsaBehaviourUpdater.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"
#include "Plugins/FSA/Components/Easy/EasyStateBehaviour.h"
#include "Plugins/FSA/Components/Easy/EasyTransitionListener.h"
#include "support/CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using game::EasyTriggerRef;
using Machine = game::IFsa<EasyTriggerRef>;
using State = game::IState<EasyTriggerRef>;

// Does a single addition per transition, so a timed trigger pays for reaching the listener and
// hardly at all for the listener's own work.
class CountingListener : public game::EasyTransitionListener {
public:
    std::int64_t transitions = 0;

protected:
    void TransitionAction(Machine&, State*, State*) override { ++transitions; }
};

class Wander : public game::EasyStateBehaviour {
public:
    float walked = 0.0f;
    bool UpdateEnabled() const override { return true; }

protected:
    void OnUpdate(float deltaTime, Machine&) override { walked += deltaTime; }
};

// Transitions are keyed by the addresses of these members, so a machine must be triggered with the
// same object it was built from.
struct Triggers {
    game::EasyTrigger go{"Go"}, back{"Back"};
};

// Walk <-go/back-> Rest; Wander runs in Walk.
game::EasyFsa& BuildMachine(engine::World& world, const Triggers& triggers, int listeners) {
    // The lambda returns the brain, so the root handed back is the object that carries the EasyFsa
    // fetched below. Both states and Wander are its children.
    engine::GameObject& root = world.Instantiate([&](engine::World& w) -> engine::GameObject& {
        engine::GameObject& brain = w.CreateGameObject("Brain");
        auto& fsa = brain.AddComponent<game::EasyFsa>();
        brain.AddComponent<game::EasyFsaBehaviourUpdater>();
        auto& walk = w.CreateGameObject("Walk", &brain.GetTransform()).AddComponent<game::EasyState>();
        auto& rest = w.CreateGameObject("Rest", &brain.GetTransform()).AddComponent<game::EasyState>();
        walk.AddTransition(&triggers.go, &rest);
        rest.AddTransition(&triggers.back, &walk);
        fsa.SetSerializedInitialState(&walk);
        w.CreateGameObject("Wander", &brain.GetTransform()).AddComponent<Wander>().AddAcceptedState(&walk);
        for (int i = 0; i < listeners; ++i) brain.AddComponent<CountingListener>();
        return brain;
    });
    return *root.GetComponent<game::EasyFsa>();
}

void EasyFsaTrigger(benchmark::State& state) {
    engine::World world;
    Triggers triggers;
    game::EasyFsa& fsa = BuildMachine(world, triggers, 2);
    world.RunFrame(1.0f / 60.0f);  // first frame runs the machine
    // The machine starts in Walk, so go must come first. Flipping after each call then sends go,
    // back, go and so on, and every timed trigger matches a transition of the current state.
    bool toRest = true;
    bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        fsa.Trigger(toRest ? &triggers.go : &triggers.back);
        toRest = !toRest;
    }
}
BENCHMARK(EasyFsaTrigger);

void ThousandMachinesFrame(benchmark::State& state) {
    engine::World world;
    Triggers triggers;
    // All the machines share one set of triggers and have no listeners. Nothing triggers them
    // here, so they stay in Walk, the state that Wander accepts.
    for (int i = 0; i < 1000; ++i) BuildMachine(world, triggers, 0);
    world.RunFrame(1.0f / 60.0f);
    world.RunFrame(1.0f / 60.0f);
    state.counters["machines"] = 1000;  // before counting: the counter map allocates
    bench::AllocationCounter allocations(state);
    for (auto _ : state) world.RunFrame(1.0f / 60.0f);
}
// One iteration is a frame of all 1,000 machines, so the microseconds reported read directly as
// nanoseconds per machine: 50 us a frame is 50 ns each.
BENCHMARK(ThousandMachinesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
