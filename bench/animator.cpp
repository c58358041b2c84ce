// A crowd of procedural people animated for a frame: state graphs, events, curves, posing the
// skeletons and the IK pass, with allocations per frame.
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimationSubsystem.h"
#include "Engine/Core/World.h"
#include "Plugins/App/Characters/Visuals/AppearanceConfig.h"
#include "Plugins/App/Characters/Visuals/HumanoidBody.h"
#include "support/CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void CrowdFrame(benchmark::State& state) {
    const int people = static_cast<int>(state.range(0));
    engine::World world;
    engine::AnimationSubsystem animation(world);
    const game::AppearanceConfig look("Walker", "", nullptr, game::Sex::Male);
    const game::AppearanceConfig* looks[] = {&look};
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < people; ++i) {
        engine::GameObject& body =
            game::BuildHumanoidBody(world, nullptr, game::HumanoidRole::Pedestrian, looks);
        auto* animator = body.GetComponent<engine::Animator>();
        // A mix of walkers, runners and idlers, some punching.
        const float speed = static_cast<float>(i % 3) * 2.2f;
        animator->SetFloat("SpeedY", speed);
        animator->SetFloat("RunAnimationSpeed", speed > 0.0f ? speed : 1.0f);
        animators.push_back(animator);
    }
    for (int i = 0; i < 10; ++i) world.RunFrame(1.0f / 60.0f);
    int frame = 0;
    bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        if (++frame % 30 == 0)
            for (std::size_t i = 0; i < animators.size(); i += 5) animators[i]->SetTrigger("Punched");
        world.RunFrame(1.0f / 60.0f);
    }
    state.counters["people"] = people;
}
BENCHMARK(CrowdFrame)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
