// A minute of the default city, headless, with the player at the wheel of the parked car nearest
// the start: the whole game frame (controls, the scene's people and cars, animation, physics)
// while the player drives laps of the district's traffic ring at town speeds, steering through
// a game pad. Prints the median and p99 frame time and the allocations per frame.

#include "support/BulletAllocations.h"
#include "support/CountingAllocator.h"
#include "support/Repetitions.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/City/Generation/CityGenerator.h"
#include "Plugins/App/City/Generation/CityParametersLoader.h"
#include "Plugins/App/Loader/GameRuntime.h"
#include "Plugins/App/Loader/GameScene.h"
#include "Plugins/App/Loader/SeatedAtStart.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Math/Vector.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 60 * 60;
constexpr int kSettleFrames = 60;
constexpr float kCruiseSpeed = 14.0f;   // m/s on the straights
constexpr float kCornerSpeed = 6.0f;    // when the next waypoint is well off the nose
constexpr float kWaypointReach = 6.0f;  // metres
constexpr float kSlack = 2.0f;          // m/s over the wanted speed before slowing down

// Steers for the next waypoint of a ring and holds the speed the bend allows, as a player would
// with a game pad: the left stick up for throttle and sideways for steering, A to brake.
class RingDriver {
public:
    RingDriver(const std::vector<glm::vec3>& ring, std::size_t next) : _ring(ring), _next(next) {}

    void Drive(const game::Car& car, engine::Input& input) {
        const glm::vec3 at = car.GetTransform().Position();
        if (glm::distance(Flat(_ring[_next]), Flat(at)) < kWaypointReach) _next = (_next + 1) % _ring.size();
        const float angle =
            engine::SignedAngle(Flat(car.GetTransform().Forward()), Flat(_ring[_next] - at), engine::kUp);
        const float wanted = std::abs(angle) > 20.0f ? kCornerSpeed : kCruiseSpeed;
        Stick(input, engine::GamepadAxis::LeftX,
              std::clamp(angle / car.GetSettings().maxSteerAngle, -1.0f, 1.0f), _steer);
        Stick(input, engine::GamepadAxis::LeftY, car.Speed() < wanted ? 1.0f : 0.0f, _throttle);
        Button(input, engine::GamepadButton::A, car.Speed() > wanted + kSlack, _braking);
    }

    // The ring waypoint nearest ahead of the car, and its ring.
    static RingDriver Ahead(const game::CityModel& city, const game::Car& car) {
        const glm::vec3 at = car.GetTransform().Position();
        const glm::vec3 forward = car.GetTransform().Forward();
        const std::vector<glm::vec3>* best = nullptr;
        std::size_t next = 0;
        float bestDistance = 0.0f;
        for (const game::CityDistrict& district : city.Districts) {
            for (std::size_t i = 0; i < district.TrafficRing.size(); ++i) {
                const glm::vec3 to = district.TrafficRing[i] - at;
                const float distance = glm::length(to);
                if (glm::dot(to, forward) < 0.9f * distance) continue;
                if (best == nullptr || distance < bestDistance) {
                    best = &district.TrafficRing;
                    next = i;
                    bestDistance = distance;
                }
            }
        }
        if (best == nullptr) throw std::runtime_error("no traffic ring ahead of the car");
        return RingDriver(*best, next);
    }

private:
    // A pad reports an axis only when it moves.
    static void Stick(engine::Input& input, engine::GamepadAxis axis, float value, float& last) {
        if (value == last) return;
        last = value;
        input.Push(engine::InputEvent{.type = engine::InputEventType::GamepadAxisMotion,
                                      .code = static_cast<int>(axis),
                                      .value = value});
    }

    // The stick position that reads as the wanted steering once the input's dead zone is taken off.
    static float PastDeadZone(float steer) {
        const float amount = std::min(std::abs(steer), 1.0f);
        if (amount < 0.01f) return 0.0f;
        const float pushed = engine::Input::kStickDeadZone + amount * (1.0f - engine::Input::kStickDeadZone);
        return std::copysign(pushed, steer);
    }

    static void Button(engine::Input& input, engine::GamepadButton button, bool down, bool& last) {
        if (down == last) return;
        last = down;
        input.Push(engine::InputEvent{
            .type = down ? engine::InputEventType::GamepadDown : engine::InputEventType::GamepadUp,
            .code = static_cast<int>(button)});
    }

    static glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

    const std::vector<glm::vec3>& _ring;
    std::size_t _next;
    float _steer = 0.0f;
    float _throttle = 0.0f;
    bool _braking = false;
};

void BM_PlayerDrivesTheCity(benchmark::State& state) {
    game::GameRuntime runtime({.headless = true, .seed = 0});
    runtime.RegisterGameScene();
    runtime.SelectMode("creative");
    runtime.LoadSceneNow(game::GameRuntime::kGameScene);
    const game::CityModel city =
        game::GenerateCity(game::LoadCityParameters(runtime.ContentDir() / "city.json"));
    engine::InputSystem& input = runtime.Input();
    {
        const game::GameScene& scene = runtime.Game();
        game::Car& car = *scene.parkedCars.front();
        scene.player->GetGameObject().AddComponent<game::SeatedAtStart>(car.DriverSit());
        for (int i = 0; i < kSettleFrames; ++i) runtime.RunFrame(kFrame);

        RingDriver driver = RingDriver::Ahead(city, car);
        const glm::vec3 from = car.GetTransform().Position();
        std::vector<double> frameMs;
        frameMs.reserve(kFrames);
        double travelled = 0.0;
        {
            bench::AllocationCounter counter(state);
            for (auto _ : state) {
                const glm::vec3 before = car.GetTransform().Position();
                const auto start = std::chrono::steady_clock::now();
                driver.Drive(car, input.GetInput());
                runtime.RunFrame(kFrame);
                frameMs.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count());
                travelled += glm::distance(before, car.GetTransform().Position());
            }
        }
        const double median = bench::Percentile(frameMs, 0.5);
        const double p99 = bench::Percentile(frameMs, 0.99);
        state.counters["median_ms"] = median;
        state.counters["p99_ms"] = p99;
        state.counters["driven_m"] = travelled;
        state.counters["car_health"] = car.Health();
        std::printf(
            "player driving %d frames: median %.3f ms, p99 %.3f ms, %.0f m driven, %.0f m from the start\n",
            static_cast<int>(frameMs.size()), median, p99, travelled,
            glm::distance(from, car.GetTransform().Position()));
    }
}

}  // namespace

BENCHMARK(BM_PlayerDrivesTheCity)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (!bench::RunBenchmarksCountingBullet(argc, argv)) return 1;
    return 0;
}
