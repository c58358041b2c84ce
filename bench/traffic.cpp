// Traffic in the whole game frame: the game scene with N cars on the district rings, each driven
// by a non-player driver (sensors, pedals, detours, the driver's automaton), beside the same scene
// with no traffic at all and the bare floor: N Bullet raycast vehicles following the same rings
// on a ground with the city's buildings. Repetitions are interleaved, so the three see the same
// load. Prints per density the median and p99 frame, the allocations per frame, the traffic's
// share of the frame (with minus without) and its ratio to the bare vehicles.
//
//   traffic                 density 1 (15 cars) and 10 (150 cars)

#include "support/BulletAllocations.h"
#include "support/CountingAllocator.h"
#include "support/Repetitions.h"

#include "Plugins/App/AI/Templates/BehaviourContent.h"
#include "Plugins/App/AI/Vehicles/TrafficCensus.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/City/Generation/CityGenerator.h"
#include "Plugins/App/City/Generation/CityModel.h"
#include "Plugins/App/City/Generation/CityParametersLoader.h"
#include "Plugins/App/Loader/GameRuntime.h"
#include "Plugins/App/Loader/GameScene.h"
#include "Plugins/App/Loader/ScenePeople.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Math/Vector.h"
#include "Engine/Util/Paths.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kStep = 0.02f;
constexpr int kWarmUpFrames = 240;  // drivers get in and up to speed
constexpr int kTimedFrames = 300;
constexpr int kRepetitions = 5;
constexpr int kDensityOneCars = 15;
constexpr float kBareLaneSpeed = 7.0f;
constexpr float kBareWaypointReach = 6.0f;

// Where the n-th of `cars` cars starts: spread evenly over the rings, facing along them.
struct RingStart {
    const std::vector<glm::vec3>* ring = nullptr;
    std::size_t index = 0;
};

std::vector<RingStart> SpreadOverTrafficRings(const game::CityModel& city, int cars) {
    std::vector<const std::vector<glm::vec3>*> rings;
    for (const game::CityDistrict& district : city.Districts)
        if (district.TrafficRing.size() >= 3) rings.push_back(&district.TrafficRing);
    if (rings.empty()) throw std::runtime_error("the city has no traffic rings");
    const int perRing = (cars + static_cast<int>(rings.size()) - 1) / static_cast<int>(rings.size());
    std::vector<RingStart> starts;
    for (int i = 0; i < cars; ++i) {
        const auto& ring = *rings[static_cast<std::size_t>(i) % rings.size()];
        const std::size_t slot = static_cast<std::size_t>(i) / rings.size();
        starts.push_back({&ring, ring.size() * slot / static_cast<std::size_t>(perRing)});
    }
    return starts;
}

glm::vec3 RingPoint(const RingStart& start, std::size_t offset = 0) {
    return (*start.ring)[(start.index + offset) % start.ring->size()];
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

game::CityModel TrafficBenchCity(const game::GameRuntime& runtime) {
    // The same model the scene was generated from: the generator is deterministic.
    return game::GenerateCity(game::LoadCityParameters(runtime.ContentDir() / "city.json"));
}

// Times the frames after a warm-up: the median and p99 go to the repetition figures under name,
// the allocations per frame into the benchmark's counters.
template <typename Frame>
void TimeFrames(benchmark::State& state, const std::string& name, Frame&& frame) {
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    std::vector<double> frames;
    frames.reserve(kTimedFrames);
    {
        bench::AllocationCounter counter(state);
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            frame();
            frames.push_back(MillisecondsSince(start));
        }
    }
    bench::RecordRepetition(name + " median", bench::Percentile(frames, 0.5));
    bench::RecordRepetition(name + " p99", bench::Percentile(frames, 0.99));
    state.counters["median_ms"] = bench::Percentile(frames, 0.5);
}

// The game scene with its own traffic taken away and `cars` driven cars put on the rings.
void GameFrame(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    game::GameRuntime runtime(
        game::GameRuntimeOptions{.headless = true, .seed = 1, .agentsPerType = 64 + cars});
    runtime.RegisterGameScene();
    runtime.SelectMode("creative");
    runtime.LoadSceneNow(game::GameRuntime::kGameScene);
    engine::World& world = runtime.World();
    game::GameContent& content = runtime.LoadContent();
    const game::GameScene& scene = runtime.Game();
    for (game::Character* driver : scene.drivers) driver->GetGameObject().SetActive(false);
    for (game::Car* car : scene.traffic) car->GetGameObject().SetActive(false);

    const game::CityModel city = TrafficBenchCity(runtime);
    const game::TrafficDefinition& traffic = content.behaviours->Traffic();
    std::vector<game::Character*> drivers;
    int n = 0;
    for (const RingStart& start : SpreadOverTrafficRings(city, cars)) {
        const game::CarSettings& kind = content.cars[static_cast<std::size_t>(n++) % content.cars.size()];
        const glm::vec3 at = RingPoint(start);
        const glm::vec3 to = RingPoint(start, 1) - at;
        const glm::quat heading = engine::LookRotation({to.x, 0.0f, to.z});
        engine::GameObject& car = world.Instantiate(kind.name);
        car.GetTransform().SetPositionAndRotation(at, heading);
        std::vector<game::CarSit*> seats;
        car.GetComponentsInChildren(seats);
        const auto seat = std::find_if(seats.begin(), seats.end(), [](const game::CarSit* s) {
            return s->Type() == game::CarSitType::Driver;
        });
        if (seat == seats.end()) throw std::runtime_error("a car kind without a driver seat");
        drivers.push_back(&game::PlacePersonWithBehaviour(world, content, city.Districts.front().Name,
                                                          traffic.drivers, (*seat)->GetEntryPoint(), heading,
                                                          "Bench driver " + std::to_string(n)));
    }
    TimeFrames(state, "game " + std::to_string(cars), [&] { runtime.RunFrame(kFrame); });
    const game::TrafficCensus census = game::TrafficCensus::Of(drivers);
    state.counters["driven"] = census.driven;
    state.counters["stuck"] = census.stuck;
}

// The floor: raycast vehicles with box chassis, steered for the next ring waypoint at a town
// speed, stepping alone at the game's physics rate.
class BareTrafficFloor {
public:
    BareTrafficFloor(const game::CityModel& city, const std::vector<RingStart>& starts)
        : _dispatcher(&_configuration),
          _world(&_dispatcher, &_broadphase, &_solver, &_configuration),
          _groundShape(btVector3(2000, 0.5f, 2000)),
          _chassisShape(btVector3(0.9f, 0.5f, 2.2f)),
          _raycaster(&_world),
          _starts(starts) {
        _world.setGravity(btVector3(0, -9.81f, 0));
        AddStatic(_groundShape, btVector3(0, -0.5f, 0));
        for (const game::CityBuilding& building : city.Buildings) {
            const game::CityRect& r = building.Footprint;
            auto& shape = *_boxes.emplace_back(std::make_unique<btBoxShape>(
                btVector3(r.Width() * 0.5f, building.Height * 0.5f, r.Depth() * 0.5f)));
            const glm::vec3 centre = r.Center();
            AddStatic(shape, btVector3(centre.x, building.Height * 0.5f, centre.z));
        }
        _tuning.m_suspensionStiffness = 20.0f;
        _tuning.m_suspensionCompression = 2.3f;
        _tuning.m_suspensionDamping = 4.4f;
        _tuning.m_frictionSlip = 1.2f;
        btVector3 inertia;
        _chassisShape.calculateLocalInertia(1300.0f, inertia);
        for (const RingStart& start : _starts) {
            const glm::vec3 at = RingPoint(start);
            auto& body = *_chassis.emplace_back(
                std::make_unique<btRigidBody>(1300.0f, nullptr, &_chassisShape, inertia));
            body.getWorldTransform().setOrigin(btVector3(at.x, 0.8f, at.z));
            body.setActivationState(DISABLE_DEACTIVATION);
            _world.addRigidBody(&body);
            auto& vehicle =
                *_vehicles.emplace_back(std::make_unique<btRaycastVehicle>(_tuning, &body, &_raycaster));
            vehicle.setCoordinateSystem(0, 1, 2);
            for (const float z : {1.35f, -1.35f})
                for (const float x : {-0.76f, 0.76f})
                    vehicle.addWheel(btVector3(x, -0.55f, z), btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.3f,
                                     0.34f, _tuning, z > 0);
            _world.addAction(&vehicle);
            _next.push_back(1);
        }
    }
    ~BareTrafficFloor() {
        for (auto& vehicle : _vehicles) _world.removeAction(vehicle.get());
        for (int i = _world.getNumCollisionObjects() - 1; i >= 0; --i)
            _world.removeCollisionObject(_world.getCollisionObjectArray()[i]);
    }

    void Frame() {
        for (std::size_t i = 0; i < _vehicles.size(); ++i) Drive(i);
        for (_accumulated += kFrame; _accumulated >= kStep; _accumulated -= kStep)
            _world.stepSimulation(kStep, 0, kStep);
        for (auto& vehicle : _vehicles)
            for (int w = 0; w < vehicle->getNumWheels(); ++w) vehicle->updateWheelTransform(w, true);
    }

private:
    void AddStatic(btCollisionShape& shape, const btVector3& at) {
        auto& object = *_statics.emplace_back(std::make_unique<btRigidBody>(0.0f, nullptr, &shape));
        object.getWorldTransform().setOrigin(at);
        _world.addRigidBody(&object);
    }

    void Drive(std::size_t i) {
        const btTransform& pose = _chassis[i]->getWorldTransform();
        const glm::vec3 at(pose.getOrigin().x(), 0.0f, pose.getOrigin().z());
        glm::vec3 ahead = RingPoint(_starts[i], _next[i]) - at;
        ahead.y = 0.0f;
        if (glm::length(ahead) < kBareWaypointReach) ++_next[i];
        const btVector3 f = pose.getBasis().getColumn(2);
        const float angle = engine::SignedAngle(glm::vec3(f.x(), 0.0f, f.z()), ahead, engine::kUp);
        const float speed = _chassis[i]->getLinearVelocity().length();
        btRaycastVehicle& vehicle = *_vehicles[i];
        for (int w = 0; w < 2; ++w) {
            vehicle.setSteeringValue(-std::clamp(angle, -30.0f, 30.0f) * 0.01745f, w);
            vehicle.applyEngineForce(speed < kBareLaneSpeed ? 0.5f * 700.0f / 0.34f : 0.0f, w);
        }
    }

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world;
    btBoxShape _groundShape;
    btBoxShape _chassisShape;
    btDefaultVehicleRaycaster _raycaster;
    btRaycastVehicle::btVehicleTuning _tuning;
    std::vector<std::unique_ptr<btBoxShape>> _boxes;
    std::vector<std::unique_ptr<btRigidBody>> _statics;
    std::vector<std::unique_ptr<btRigidBody>> _chassis;
    std::vector<std::unique_ptr<btRaycastVehicle>> _vehicles;
    std::vector<RingStart> _starts;
    std::vector<std::size_t> _next;
    float _accumulated = 0.0f;
};

void BareVehicles(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    const game::CityModel city =
        game::GenerateCity(game::LoadCityParameters(engine::Paths::ContentDir() / "city.json"));
    BareTrafficFloor floor(city, SpreadOverTrafficRings(city, cars));
    TimeFrames(state, "bare " + std::to_string(cars), [&] { floor.Frame(); });
}

// Fixed iterations: each call is one repetition of the timed frames.
BENCHMARK(GameFrame)
    ->Arg(0)
    ->Arg(kDensityOneCars)
    ->Arg(kDensityOneCars * 10)
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BareVehicles)
    ->Arg(kDensityOneCars)
    ->Arg(kDensityOneCars * 10)
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::RunBenchmarksCountingBullet(argc, argv, kRepetitions)) return 1;
    const double empty = bench::MedianOf("game 0 median");
    for (const int cars : {kDensityOneCars, kDensityOneCars * 10}) {
        const std::string n = std::to_string(cars);
        const double game = bench::MedianOf("game " + n + " median");
        const double bare = bench::MedianOf("bare " + n + " median");
        if (game <= 0.0 || bare <= 0.0) continue;
        std::printf(
            "density %dx (%d cars): game frame median %.3f ms, p99 %.3f ms; without traffic %.3f ms; "
            "traffic's share %.3f ms; bare raycast vehicles %.3f ms (p99 %.3f); ratio %.2f\n",
            cars / kDensityOneCars, cars, game, bench::MedianOf("game " + n + " p99"), empty, game - empty,
            bare, bench::MedianOf("bare " + n + " p99"), (game - empty) / bare);
    }
    return 0;
}
