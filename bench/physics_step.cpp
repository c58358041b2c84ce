// One physics step of N walking capsules and 50 loose boxes, through the engine's physics
// layer and in bare Bullet with the same bodies, and the ratio of the two; and one step of a
// city of 5000 static colliders.

#include "support/BulletAllocations.h"
#include "support/CountingAllocator.h"
#include "support/StepTimer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Steps the same capsules and boxes through the engine's physics layer and through plain Bullet,
// and separately steps a large set of colliders that never move. Both sides take start positions
// and walking velocities from the same functions, warm up equally and file their milliseconds per
// step by walker count, which main turns into a ratio of medians. The ratio means something only
// while the two set-ups match, so a change of mass, shape, damping or step on one side needs its
// counterpart on the other.
constexpr float kStep = 0.02f;
constexpr int kBoxes = 50;
// Ten simulated seconds, time for the boxes to drop and settle before timing.
constexpr int kWarmUpSteps = 500;

// Where capsule i stands and how it walks at step s: around in small circles.
glm::vec3 CapsuleStart(int i, int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    return {(i % side) * 2.0f - side, 0.9f, (i / side) * 2.0f - side};
}
glm::vec3 BoxStart(int i) {
    // Five columns, ten layers. Boxes are 0.5 m high and layers 0.55 m apart, so they start with a
    // small gap. At x = -100 they are far from the walkers, whose grid for 1000 begins at -32.
    return {(i % 5) * 0.6f - 100.0f, 0.25f + (i / 5) * 0.55f, 0.0f};
}
glm::vec2 Walk(int i, int step) {
    // Turns 0.5 rad a second at a speed of 2 m/s, a circle of 4 m radius. Adding i gives each
    // capsule its own phase.
    const float a = step * 0.01f + static_cast<float>(i);
    return {std::cos(a) * 2.0f, std::sin(a) * 2.0f};
}

constexpr int kTimedSteps = 100;
constexpr int kRepetitions = 9;
// Read by both registrations and by main, so the report covers the counts that were run.
constexpr int kWalkerCounts[] = {100, 500, 1000};

std::string SeriesName(const char* side, int count) {
    return std::string(side) + std::to_string(count);
}

void OurLayer(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    engine::PhysicsWorld physics(world);
    auto& ground = world.CreateGameObject("Ground");
    // A box 1 m thick centred at -0.5 puts the ground's surface at y = 0.
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({400, 1, 400});
    std::vector<engine::Rigidbody*> walkers;
    for (int i = 0; i < count; ++i) {
        auto& object = world.CreateGameObject("Walker");
        object.GetTransform().SetPosition(CapsuleStart(i, count));
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.SetMass(70.0f);
        body.SetAngularDrag(0.0f);
        body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        auto& capsule = object.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.3f);
        capsule.SetHeight(1.8f);
        walkers.push_back(&body);
    }
    for (int i = 0; i < kBoxes; ++i) {
        auto& object = world.CreateGameObject("Box");
        object.GetTransform().SetPosition(BoxStart(i));
        object.AddComponent<engine::Rigidbody>().SetAngularDrag(0.0f);
        object.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    }
    int step = 0;
    auto walk = [&] {
        for (int i = 0; i < count; ++i) {
            const glm::vec2 v = Walk(i, step);
            // Only x and z are driven; the vertical speed is kept so that gravity and ground
            // contact still act.
            walkers[i]->SetVelocity({v.x, walkers[i]->Velocity().y, v.y});
        }
        physics.OnFixedStep(kStep);
        ++step;
    };
    const double ms = bench::MillisecondsPerStep(state, kWarmUpSteps, walk);
    bench::RecordRepetition(SeriesName("ours", count), ms);
    state.counters["ms_per_step"] = ms;
}

void BareBullet(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(btVector3(0, -9.81f, 0));
    // Bullet then refreshes bounds only for active bodies instead of for every object at each
    // step.
    world.setForceUpdateAllAabbs(false);
    // Bullet takes half extents: this is the same 400 by 1 by 400 ground as in OurLayer.
    btBoxShape groundShape(btVector3(200, 0.5f, 200));
    btCollisionObject ground;
    ground.setCollisionShape(&groundShape);
    ground.getWorldTransform().setOrigin(btVector3(0, -0.5f, 0));
    world.addCollisionObject(&ground);
    // Bullet's height leaves out the round caps: 1.2 plus twice 0.3 is the 1.8 m capsule of the
    // other side.
    btCapsuleShape capsule(0.3f, 1.2f);
    btBoxShape box(btVector3(0.25f, 0.25f, 0.25f));
    // Owns the bodies, since the world keeps only raw pointers. Held through unique_ptr, a body
    // stays in place when the vector grows, so the reference from add remains valid.
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    auto add = [&](btCollisionShape& shape, float mass, const glm::vec3& at) -> btRigidBody& {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        auto& body = *bodies.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, &shape, inertia));
        // There is no motion state to supply a pose, so it is set directly, before the body enters
        // the world.
        body.getWorldTransform().setOrigin(btVector3(at.x, at.y, at.z));
        body.setSleepingThresholds(0.1f, 0.1f);
        world.addRigidBody(&body);
        return body;
    };
    // A zero angular factor stops all turning, the counterpart of FreezeRotation. Capsules must be
    // added before the boxes, because walk takes bodies[i] as capsule i.
    for (int i = 0; i < count; ++i) add(capsule, 70.0f, CapsuleStart(i, count)).setAngularFactor(0.0f);
    for (int i = 0; i < kBoxes; ++i) add(box, 1.0f, BoxStart(i)).setDamping(0.0f, 0.0f);
    int step = 0;
    auto walk = [&] {
        for (int i = 0; i < count; ++i) {
            const glm::vec2 v = Walk(i, step);
            btRigidBody& body = *bodies[i];
            body.setLinearVelocity(btVector3(v.x, body.getLinearVelocity().y(), v.y));
            // Setting a velocity does not wake a sleeping body in Bullet, so it is woken
            // explicitly.
            body.activate(true);
        }
        // With zero substeps Bullet advances once by exactly the time given, without saving up or
        // interpolating a remainder.
        world.stepSimulation(kStep, 0, kStep);
        ++step;
    };
    const double ms = bench::MillisecondsPerStep(state, kWarmUpSteps, walk);
    bench::RecordRepetition(SeriesName("bare", count), ms);
    state.counters["ms_per_step"] = ms;
    // The bodies are destroyed before the world, being declared after it, so they have to be taken
    // out first.
    for (auto& body : bodies) world.removeRigidBody(body.get());
    world.removeCollisionObject(&ground);
}

// A city's worth of static colliders three levels deep and nothing moving: what each step pays
// to notice that none of them moved.
void StaticColliders(benchmark::State& state) {
    engine::World world;
    engine::PhysicsWorld physics(world);
    auto& city = world.CreateGameObject("City");
    for (int b = 0; b < 100; ++b) {
        auto& block = world.CreateGameObject("Block", &city.GetTransform());
        block.GetTransform().SetPosition({(b % 10) * 50.0f, 0, (b / 10) * 50.0f});
        for (int i = 0; i < 50; ++i) {
            auto& house = world.CreateGameObject("House", &block.GetTransform());
            // Seven houses to a row, 6 m apart: 50 of them reach 36 m by 42 m, inside the 50 m
            // block spacing. At y = 2 a 4 m house stands on zero.
            house.GetTransform().SetLocalPosition({(i % 7) * 6.0f, 2, (i / 7) * 6.0f});
            house.AddComponent<engine::BoxCollider>().SetSize({5, 4, 5});
        }
    }
    for (int i = 0; i < kWarmUpSteps; ++i) physics.OnFixedStep(kStep);
    // Starts after the warm-up, so allocations made while the colliders are first taken in are not
    // counted.
    bench::AllocationCounter counter(state);
    for (auto _ : state) physics.OnFixedStep(kStep);
}

BENCHMARK(StaticColliders)->Unit(benchmark::kMillisecond);
// Fixed iterations: each call is one repetition, no calls spent finding a count.
void WalkerCounts(benchmark::internal::Benchmark* b) {
    for (const int count : kWalkerCounts) b->Arg(count);
}

// Fixed iterations: each call is one repetition, no calls spent finding a count.
BENCHMARK(OurLayer)->Apply(WalkerCounts)->Iterations(kTimedSteps)->Unit(benchmark::kMillisecond);
// The same counts and fixed steps as OurLayer, so their medians can be compared.
BENCHMARK(BareBullet)->Apply(WalkerCounts)->Iterations(kTimedSteps)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::RunBenchmarksCountingBullet(argc, argv, kRepetitions)) return 1;
    for (const int count : kWalkerCounts) {
        const double ours = bench::MedianOf(SeriesName("ours", count));
        const double bare = bench::MedianOf(SeriesName("bare", count));
        // Leaves out a count without a time on both sides, which also avoids dividing by zero.
        if (ours == 0.0 || bare == 0.0) continue;
        std::printf("walkers %4d: median ours %.3f ms, bare %.3f ms per step, ratio of medians %.2f\n", count,
                    ours, bare, ours / bare);
    }
    return 0;
}
