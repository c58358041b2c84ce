// Traffic in the whole game frame: the game scene with N cars on the district rings, each driven
// by a non-player driver (sensors, pedals, detours, the driver's automaton), beside the same scene
// with no traffic at all and the bare floor: N Bullet raycast vehicles following the same rings
// on a ground with the city's buildings. Repetitions are interleaved, so the three see the same
// load. Prints per density the median and p99 frame, the allocations per frame, the traffic's
// share of the frame (with minus without) and its ratio to the bare vehicles.
//
//   traffic                 density 1 (15 cars) and 10 (150 cars)

#include "support/BareCityTraffic.h"
#include "support/BulletAllocations.h"
#include "support/CountingAllocator.h"
#include "support/Repetitions.h"
#include "support/TimedFrames.h"

#include "Plugins/App/AI/Templates/BehaviourContent.h"
#include "Plugins/App/AI/Vehicles/TrafficCensus.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/City/CityDistricts.h"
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
#include "Engine/Util/Paths.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 240;  // drivers get in and up to speed
constexpr int kTimedFrames = 300;
constexpr int kRepetitions = 5;
constexpr int kDensityOneCars = 15;
constexpr float kBareLaneSpeed = 7.0f;
constexpr float kBareThrottle = 0.5f;

game::CityModel TrafficBenchCity(const game::GameRuntime& runtime) {
    // The same model the scene was generated from: the generator is deterministic.
    return game::GenerateCity(game::LoadCityParameters(runtime.ContentDir() / "city.json"));
}

// The district whose ring the lane is on: its driver follows that ring.
const std::string& DistrictOf(const game::CityModel& city, const bench::RingLane& lane) {
    for (const game::CityDistrict& district : city.Districts)
        if (&district.TrafficRing == lane.ring) return district.Name;
    throw std::runtime_error("a lane on no district's ring");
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
    const game::CityDistricts districts = game::CityDistricts::Of(world);
    for (const bench::RingLane& lane : bench::SpreadOverRings(city, cars)) {
        const game::CarSettings& kind = content.cars[static_cast<std::size_t>(n++) % content.cars.size()];
        const glm::vec3 at = lane.Point();
        const glm::vec3 to = lane.Point(1) - at;
        const glm::quat heading = engine::LookRotation({to.x, 0.0f, to.z});
        engine::GameObject& car = world.Instantiate(kind.name);
        car.GetTransform().SetPositionAndRotation(at, heading);
        std::vector<game::CarSit*> seats;
        car.GetComponentsInChildren(seats);
        const auto seat = std::find_if(seats.begin(), seats.end(), [](const game::CarSit* s) {
            return s->Type() == game::CarSitType::Driver;
        });
        if (seat == seats.end()) throw std::runtime_error("a car kind without a driver seat");
        drivers.push_back(&game::PlacePersonWithBehaviour(
            world, content, districts.Named(DistrictOf(city, lane)), traffic.drivers,
            (*seat)->GetEntryPoint(), heading, "Bench driver " + std::to_string(n)));
    }
    bench::TimeFrames(state, "game " + std::to_string(cars), kWarmUpFrames,
                      [&] { runtime.RunFrame(kFrame); });
    const game::TrafficCensus census = game::TrafficCensus::Of(drivers);
    state.counters["driven"] = census.driven;
    state.counters["stuck"] = census.stuck;
}

void BareVehicles(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    const game::CityModel city =
        game::GenerateCity(game::LoadCityParameters(engine::Paths::ContentDir() / "city.json"));
    bench::BareCityTraffic floor(city, bench::SpreadOverRings(city, cars),
                                 {.laneSpeed = kBareLaneSpeed, .throttle = kBareThrottle});
    bench::TimeFrames(state, "bare " + std::to_string(cars), kWarmUpFrames, [&] { floor.Frame(kFrame); });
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
