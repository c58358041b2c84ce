// One physics step of 150 cars driving circles on flat ground: the whole frame of our cars
// (inputs handed to the wheels, wheel rays, springs and tyres, the bodies, crash reports, the
// knock-down sweeps) beside bare Bullet raycast vehicles with box chassis doing the same.

#include "support/BulletAllocations.h"
#include "support/CountingAllocator.h"
#include "support/StepTimer.h"

#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/MoneyAndScores/Broadcast/HittableDestroyedEventBus.h"
#include "Plugins/App/Shared/GameLayers.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/Templates/CarSettingsLoader.h"
#include "Plugins/App/Vehicles/Templates/CarTemplate.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Util/Paths.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr float kStep = 0.02f;
constexpr int kCars = 150;
constexpr int kWarmUpSteps = 250;
constexpr int kTimedSteps = 200;
constexpr int kRepetitions = 9;
constexpr float kSpacing = 25.0f;

// Fifteen cars to a row and ten rows, roughly centred on the origin: car 0 starts at (-175, 0,
// -125) and car 149 at (175, 0, 100), well inside ground that reaches 500 each way.
glm::vec3 CarStart(int i) {
    return {(i % 15) * kSpacing - 7 * kSpacing, 0.0f, (i / 15) * kSpacing - 5 * kSpacing};
}
constexpr float kCruiseSpeed = 8.0f;

// The scripted driver: holds a cruising speed and swings the steering slowly, so each car weaves
// about its spot.
float SteerAt(int i, int step) {
    // The car index is a phase in radians, so neighbours do not steer in unison. One full swing
    // takes 2π / 0.02, about 314 steps or 6.3 seconds at kStep, and the result stays within 0.6
    // either way.
    return 0.6f * std::sin(step * 0.02f + static_cast<float>(i));
}
float ThrottleAt(float speed) {
    // A plain on-off rule: at 8 or faster the car coasts, since neither benchmark brakes.
    return speed < kCruiseSpeed ? 0.6f : 0.0f;
}

void OurCars(benchmark::State& state) {
    game::RegisterGameLayers();
    // Both buses are declared before the world, so they are destroyed after it; the car template
    // registered there is handed references to them.
    game::DangerEventBus bus;
    game::HittableDestroyedEventBus destroyedBus;
    engine::World world;
    engine::PhysicsWorld physics(world);
    auto& ground = world.CreateGameObject("Ground");
    ground.SetLayer(game::LayerIndex(game::GameLayer::Ground));
    // A box one unit high centred at -0.5 has its top at y = 0, the height CarStart uses.
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({1000, 1, 1000});
    const game::CarSettings sedan =
        game::LoadCarSettings(engine::Paths::ContentDir() / "vehicles" / "sedan.json");
    game::CarTemplate::Register(world, sedan, bus, destroyedBus);
    std::vector<game::Car*> cars;
    for (int i = 0; i < kCars; ++i) {
        engine::GameObject& car = world.Instantiate(sedan.name);
        car.GetTransform().SetPosition(CarStart(i));
        cars.push_back(car.GetComponent<game::Car>());
    }
    int step = 0;
    auto drive = [&] {
        for (int i = 0; i < kCars; ++i) {
            cars[i]->Brake = false;
            // Inputs are set before the frame runs, so the throttle answers to the speed left by
            // the previous step.
            cars[i]->Throttle = ThrottleAt(cars[i]->Speed());
            cars[i]->Steer = SteerAt(i, step);
        }
        world.RunFrame(kStep);
        ++step;
    };
    const double ms = bench::MillisecondsPerStep(state, kWarmUpSteps, drive);
    float speed = 0.0f;
    for (const game::Car* car : cars) speed += car->Speed();
    bench::RecordRepetition("ours", ms);
    state.counters["ms_per_step"] = ms;
    state.counters["mean_speed"] = speed / kCars;
}

void BareBulletVehicles(benchmark::State& state) {
    // The Bullet world keeps pointers to these parts without owning them, so they are declared
    // first and outlive it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(btVector3(0, -9.81f, 0));
    // Bullet takes half extents: this is the same 1000 by 1 by 1000 slab as in OurCars.
    btBoxShape groundShape(btVector3(500, 0.5f, 500));
    // A static rigid body: the default vehicle raycaster ignores plain collision objects.
    btRigidBody ground(0.0f, nullptr, &groundShape);
    // Placed before it is added, because addRigidBody computes the broadphase bounds from the
    // current transform.
    ground.getWorldTransform().setOrigin(btVector3(0, -0.5f, 0));
    world.addRigidBody(&ground);
    btBoxShape chassisShape(btVector3(0.9f, 0.5f, 2.2f));
    btDefaultVehicleRaycaster raycaster(&world);
    btRaycastVehicle::btVehicleTuning tuning;
    // Stiffness is per unit of chassis mass: these hold a car at rest about half way down.
    tuning.m_suspensionStiffness = 20.0f;
    tuning.m_suspensionCompression = 2.3f;
    tuning.m_suspensionDamping = 4.4f;
    tuning.m_frictionSlip = 1.2f;
    std::vector<std::unique_ptr<btRigidBody>> chassis;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;
    const float mass = 1300.0f;
    btVector3 inertia;
    // One result serves every car, as they share the shape and the mass. With zero inertia Bullet
    // would not let the bodies rotate.
    chassisShape.calculateLocalInertia(mass, inertia);
    for (int i = 0; i < kCars; ++i) {
        // Held by pointer so that a body's address survives growth of the vector; the world and
        // the vehicle both keep that address.
        auto& body =
            *chassis.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, &chassisShape, inertia));
        const glm::vec3 at = CarStart(i);
        // With the chassis at 0.8 the wheel mounts sit at 0.25, and the wheel rays, 0.3 rest
        // length plus 0.34 radius, reach the ground from the first step.
        body.getWorldTransform().setOrigin(btVector3(at.x, 0.8f, at.z));
        // A chassis that fell asleep would drop out of the simulation and make the step look
        // cheaper.
        body.setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&body);
        auto& vehicle = *vehicles.emplace_back(std::make_unique<btRaycastVehicle>(tuning, &body, &raycaster));
        // Right is x, up is y and forward is z, matching a chassis box that is longest along z.
        vehicle.setCoordinateSystem(0, 1, 2);
        // The front pair is added first and gets indices 0 and 1; the drive loop steers and powers
        // exactly those two.
        for (const float z : {1.35f, -1.35f}) {
            for (const float x : {-0.76f, 0.76f}) {
                // Mounted below the chassis box: the default raycaster would find the chassis itself.
                vehicle.addWheel(btVector3(x, -0.55f, z), btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.3f,
                                 0.34f, tuning, z > 0);
            }
        }
        world.addAction(&vehicle);
    }
    int step = 0;
    auto drive = [&] {
        for (int i = 0; i < kCars; ++i) {
            btRaycastVehicle& vehicle = *vehicles[i];
            const float steer = SteerAt(i, step) * 0.52f;  // radians at 30 degrees
            const float speed = chassis[i]->getLinearVelocity().length();
            for (int w = 0; w < 2; ++w) {
                vehicle.setSteeringValue(steer, w);
                // 0.34 is the wheel radius given to addWheel, so dividing by it turns a torque
                // into a force at the tyre: 0.6 * 700 / 0.34 is about 1235 for each front wheel.
                vehicle.applyEngineForce(ThrottleAt(speed) * 700.0f / 0.34f, w);
            }
        }
        // With zero substeps Bullet advances exactly once by the time given, with no accumulator
        // that could skip or double a step.
        world.stepSimulation(kStep, 0, kStep);
        for (auto& vehicle : vehicles) {
            for (int w = 0; w < vehicle->getNumWheels(); ++w) vehicle->updateWheelTransform(w, true);
        }
        ++step;
    };
    const double ms = bench::MillisecondsPerStep(state, kWarmUpSteps, drive);
    float speed = 0.0f;
    for (const auto& body : chassis) speed += body->getLinearVelocity().length();
    bench::RecordRepetition("bare", ms);
    state.counters["ms_per_step"] = ms;
    state.counters["mean_speed"] = speed / kCars;
    // Vehicles and bodies were declared after the world and die before it, so they are taken out
    // first; otherwise it would hold pointers to destroyed objects.
    for (auto& vehicle : vehicles) world.removeAction(vehicle.get());
    for (auto& body : chassis) world.removeRigidBody(body.get());
    world.removeRigidBody(&ground);
}

// Fixed iterations: each call is one repetition, no calls spent finding a count.
BENCHMARK(OurCars)->Iterations(kTimedSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(BareBulletVehicles)->Iterations(kTimedSteps)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::RunBenchmarksCountingBullet(argc, argv, kRepetitions)) return 1;
    // These names must match the ones passed to RecordRepetition. The comparison is printed only
    // if both medians are above zero, which also keeps the ratio from dividing by zero.
    const double ours = bench::MedianOf("ours"), bare = bench::MedianOf("bare");
    if (ours > 0.0 && bare > 0.0)
        std::printf(
            "%d cars: median ours %.3f ms, bare raycast vehicles %.3f ms per step, ratio of medians %.2f\n",
            kCars, ours, bare, ours / bare);
    return 0;
}
