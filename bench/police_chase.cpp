// Police in the whole game frame: the game scene with sixteen officers sent after the player (eight
// units, armed and firing, taking their cars to him and getting out near him) beside the same scene
// with no police. The player sits in a car at the start and is kept alive, so the chase goes on for
// the whole run. Repetitions are interleaved, so both see the same load. Prints the median and p99
// frame, the allocations per frame, the police's share of the frame and how many officers were
// alive, at a wheel and firing at the end.
//
//   police_chase

#include "support/BulletAllocations.h"
#include "support/Repetitions.h"
#include "support/TimedFrames.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Loader/GameRuntime.h"
#include "Plugins/App/Loader/GameScene.h"
#include "Plugins/App/Spawning/Police/OnDanger_SpawnPolice.h"
#include "Plugins/App/Spawning/Police/PoliceSpawner.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 600;  // officers reach their cars and the chase is on
constexpr int kTimedFrames = 600;
constexpr int kRepetitions = 5;
constexpr int kChaseUnits = 8;  // two officers each

// The player at the wheel of the nearest parked car.
void SeatPlayer(const game::GameScene& scene) {
    game::Car& car = *scene.parkedCars.front();
    std::vector<game::CarSit*> seats;
    car.GetGameObject().GetComponentsInChildren(seats);
    for (game::CarSit* seat : seats) {
        if (seat->Type() != game::CarSitType::Driver) continue;
        game::CharacterInVehicle* passenger =
            scene.player->GetGameObject().GetComponentInChildren<game::CharacterInVehicle>();
        if (passenger == nullptr || !passenger->Enter(*seat))
            throw std::runtime_error("the player could not take the wheel");
        return;
    }
    throw std::runtime_error("a parked car without a driver seat");
}

void PoliceChase(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    game::GameRuntime runtime(game::GameRuntimeOptions{.headless = true, .seed = 1, .agentsPerType = 96});
    runtime.RegisterGameScene();
    runtime.SelectMode("creative");
    runtime.LoadSceneNow(game::GameRuntime::kGameScene);
    const game::GameScene& scene = runtime.Game();
    runtime.RunFrame(kFrame);
    SeatPlayer(scene);
    game::Character& player = *scene.player;
    const game::OnDanger_SpawnPolice& summoner = *scene.police.summoner;
    if (units > 0)
        scene.police.spawner->SpawnPolice(units, [&](const engine::Transform& a, const engine::Transform& b) {
            return summoner.Rate(a.Position()) < summoner.Rate(b.Position()) ? -1 : 1;
        });
    const auto frame = [&] {
        player.SetHealth(player.MaxHealth());
        runtime.RunFrame(kFrame);
    };
    bench::TimeFrames(state, "police " + std::to_string(2 * units), kWarmUpFrames, frame);

    const game::PoliceSpawner& spawner = *scene.police.spawner;
    int atWheel = 0, armed = 0;
    for (int i = 0; i < spawner.PolicemenCount(); ++i) {
        const game::Character* officer = spawner.GetPoliceman(i);
        if (officer == nullptr || !officer->IsActive()) continue;
        game::CarSit* seat = nullptr;
        if (officer->GetComponentInChildren<game::CharacterInVehicle>()->CanDrive(seat)) ++atWheel;
        game::Weapon* weapon = nullptr;
        const auto* arsenal = officer->GetComponentInChildren<game::CharacterArsenal>();
        if (arsenal != nullptr && arsenal->TryGetEquippedWeapon(weapon) && arsenal->EquippedWeaponIndex() > 0)
            ++armed;
    }
    state.counters["alive"] = spawner.PolicemenAlive();
    state.counters["at_wheel"] = atWheel;
    state.counters["armed"] = armed;
}

// Fixed iterations: each call is one repetition of the timed frames.
BENCHMARK(PoliceChase)->Arg(0)->Arg(kChaseUnits)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::RunBenchmarksCountingBullet(argc, argv, kRepetitions)) return 1;
    const double without = bench::MedianOf("police 0 median");
    const double with = bench::MedianOf("police 16 median");
    if (without > 0.0 && with > 0.0)
        std::printf(
            "16 officers chasing: game frame median %.3f ms, p99 %.3f ms; without police %.3f ms "
            "(p99 %.3f); the police's share %.3f ms\n",
            with, bench::MedianOf("police 16 p99"), without, bench::MedianOf("police 0 p99"), with - without);
    return 0;
}
