// Cost and allocations of one query of each kind against a field of bodies on the ground.

#include "support/BulletAllocations.h"
#include "support/CountingAllocator.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// 400 capsules on a 2 m grid, settled.
struct Field {
    // Both members below are already built when this body runs, so objects can be created and
    // stepped here.
    Field() {
        auto& ground = world.CreateGameObject("Ground");
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({200, 1, 200});
        for (int i = 0; i < 400; ++i) {
            auto& object = world.CreateGameObject("Walker");
            // Twenty to a row: capsule 0 stands at x and z -20, capsule 399 at 18, so the rows lie
            // on even coordinates.
            object.GetTransform().SetPosition({(i % 20) * 2.0f - 20, 0.9f, (i / 20) * 2.0f - 20});
            object.AddComponent<engine::Rigidbody>().SetConstraints(
                engine::RigidbodyConstraints::FreezeRotation);
            object.AddComponent<engine::CapsuleCollider>().SetRadius(0.3f);
        }
        for (int i = 0; i < 10; ++i) physics.OnFixedStep(0.02f);
    }
    // Must stay ahead of physics, which is constructed from it and has to be destroyed first.
    engine::World world;
    engine::PhysicsWorld physics{world};
};

// The first query to run builds the field. Each benchmark fetches it before its counter and loop,
// so the set-up is neither timed nor counted.
Field& TheField() {
    static Field field;
    return field;
}

void Raycast(benchmark::State& state) {
    auto& physics = TheField().physics;
    engine::RaycastHit hit;
    bench::AllocationCounter counter(state);
    // At z = 1 the ray runs the length of the field midway between two rows, whose capsules reach
    // only 0.3 m towards it.
    for (auto _ : state) benchmark::DoNotOptimize(physics.Raycast({-25, 1, 1}, {1, 0, 0}, hit, 50.0f));
}

void SphereCast(benchmark::State& state) {
    auto& physics = TheField().physics;
    engine::RaycastHit hit;
    bench::AllocationCounter counter(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(physics.SphereCast({-25, 1, 1}, 0.2f, {1, 0, 0}, hit, 50.0f));
}

void OverlapSphere(benchmark::State& state) {
    auto& physics = TheField().physics;
    // A 10 m circle covers 314 square metres at 4 per capsule, roughly 80 hits, so 128 slots are
    // enough.
    std::array<engine::Collider*, 128> results{};
    bench::AllocationCounter counter(state);
    for (auto _ : state) benchmark::DoNotOptimize(physics.OverlapSphere({0, 1, 0}, 10.0f, results));
}

void BoxCastAll(benchmark::State& state) {
    auto& physics = TheField().physics;
    std::array<engine::RaycastHit, 16> hits{};
    bench::AllocationCounter counter(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            physics.BoxCastAll({-25, 1, 1}, {1, 1, 1}, {1, 0, 0}, hits, glm::quat(1, 0, 0, 0), 50.0f));
}

BENCHMARK(Raycast);
BENCHMARK(SphereCast);
BENCHMARK(OverlapSphere);
BENCHMARK(BoxCastAll);

// Before main, so that the field's set-up already goes through the counted hooks.
const bool g_bulletCounted = (bench::CountBulletAllocations(), true);

}  // namespace

BENCHMARK_MAIN();
