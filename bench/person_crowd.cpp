// Frames of N persons from the shared template walking, turning and now and then sprinting on
// the test ground: the whole frame (their per-step and per-frame work plus physics), with the
// allocations per frame after start-up.

#include "support/CountingAllocator.h"

#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/Characters/Movement/CharacterMovement.h"
#include "Plugins/App/Characters/Templates/PersonTemplate.h"
#include "Plugins/App/Characters/Templates/TestGround.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Measures whole world frames with a crowd of persons made from one registered template. Setup
// places them on a square grid and keeps pointers to the parts it steers; a shared lambda then
// sets each one's heading, sprint and look target and runs one frame. The same lambda serves the
// warm-up and the timed loop, so the motion carries on without a jump.
constexpr float kStep = 0.02f;

struct Walker {
    game::CharacterMovement* movement;
    engine::Transform* lookAt;
    engine::Transform* body;
};

void BM_PersonCrowdFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // Declared before the world, so it is destroyed after the persons whose template was
    // registered with it.
    game::DangerEventBus bus;
    engine::World world;
    engine::PhysicsWorld physics(world);
    game::TestGround::Build(world);
    game::PersonTemplate::Register(world, {}, bus);

    std::vector<Walker> walkers;
    // Smallest square that holds everyone: 10 persons give a side of 4, with x running from -3 m
    // in steps of 1.5 m.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& person = world.Instantiate(game::PersonTemplate::kName);
        person.GetTransform().SetPosition(
            {(i % side) * 1.5f - side * 0.75f, 0.0f, (i / side) * 1.5f - side * 0.75f});
        walkers.push_back({person.GetComponent<game::CharacterMovement>(),
                           person.GetTransform().Find(game::PersonTemplate::kLookAtName),
                           &person.GetTransform()});
    }
    int frame = 0;
    auto steer = [&] {
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            // Headings turn by 0.02 rad a frame, one radian a second, and neighbours are one
            // radian apart.
            const float a = frame * 0.02f + static_cast<float>(i);
            const glm::vec3 heading{std::cos(a), 0.0f, std::sin(a)};
            walkers[i].movement->WorldSpaceDirection = heading;
            // About a third sprint at a time, changing every 100 frames: first 0, 3, 6, then 2, 5,
            // 8.
            walkers[i].movement->Sprint = (frame / 100 + i) % 3 == 0;
            walkers[i].lookAt->SetPosition(walkers[i].body->Position() + heading * 10.0f);
        }
        world.RunFrame(kStep);
        ++frame;
    };
    for (int i = 0; i < 200; ++i) steer();  // start-up and first contacts out of the way

    state.counters["persons"] = count;
    bench::AllocationCounter counter(state);
    for (auto _ : state) steer();
}

}  // namespace

BENCHMARK(BM_PersonCrowdFrame)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
