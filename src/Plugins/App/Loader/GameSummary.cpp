/*
 * Turns the state of a running game into compact JSON text. Separate functions describe the
 * player, the session and the police, each returning its own string. The run summary puts timing
 * figures first, then parses those strings back and nests them beside the crowd, traffic and
 * mission figures. The ordered JSON type keeps keys in the order they are assigned, so moving an
 * assignment moves the key in the output. Figures that don't apply are mostly left out rather than
 * written as null, so a reader has to test for a key first.
 */
#include "Plugins/App/Loader/GameSummary.h"

#include "Plugins/App/AI/BehaviourCensus.h"
#include "Plugins/App/AI/Vehicles/TrafficCensus.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Visuals/AppearanceConfig.h"
#include "Plugins/App/Loader/GameRuntime.h"
#include "Plugins/App/Loader/GameScene.h"
#include "Plugins/App/Loader/KillCounter.h"
#include "Plugins/App/Modes/GameTimer.h"
#include "Plugins/App/Modes/RuntimeGameMode.h"
#include "Plugins/App/MoneyAndScores/PersistentMoneyCounter.h"
#include "Plugins/App/MoneyAndScores/SessionMoneyCounter.h"
#include "Plugins/App/MoneyAndScores/SessionScoreCounter.h"
#include "Plugins/App/Skins/IReadOnlySkinSet.h"
#include "Plugins/App/Skins/SkinShop.h"
#include "Plugins/App/Spawning/Police/OnDanger_SpawnPolice.h"
#include "Plugins/App/Spawning/Police/PoliceSpawner.h"
#include "Plugins/App/Upgrades/UpgradeManager.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/App/Weapons/WeaponConfig.h"
#include "Scripts/Missions/Debug/DebugMissionStarter.h"
#include "Scripts/Missions/Mission.h"
#include "Scripts/Missions/MissionRunner.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

// The mission started last: its id, how it stands, its status line and progress, and the time left.
nlohmann::ordered_json DescribeMission(const DebugMissionStarter& starter) {
    // Current() is dereferenced unchecked, so the caller must first make sure a mission has been
    // started; DescribeRun does.
    const MissionRunner& runner = *starter.Current();
    const Mission& mission = runner.GetMission();
    nlohmann::ordered_json described;
    described["id"] = runner.Id();
    described["result"] = DebugMissionStarter::ResultName(starter.LastResult());
    described["status"] = mission.StatusLine();
    described["progress"] = mission.ProgressCount();
    described["required"] = mission.ProgressRequired();
    // A mission without a time limit gets no time_left key at all.
    if (mission.TimeLimit()) described["time_left"] = mission.RemainingTime();
    return described;
}

// These strings end up in the output as the seat's state, so changing one changes what readers of
// the JSON have to match.
const char* SeatStateName(PassengerState state) {
    switch (state) {
        case PassengerState::Outside:
            return "outside";
        case PassengerState::Entering:
            return "entering";
        case PassengerState::Inside:
            return "seated";
        case PassengerState::Exiting:
            return "exiting";
    }
    // Reached only by a value outside the four enumerators. With no default case above, compilers
    // can still warn when a new state is left unhandled.
    return "outside";
}

// A person without the car kit is always outside; the rest only while it has a seat.
nlohmann::ordered_json DescribeSeat(const Character& person) {
    nlohmann::ordered_json seat;
    const auto* passenger = person.GetComponentInChildren<CharacterInVehicle>();
    seat["state"] = SeatStateName(passenger != nullptr ? passenger->State() : PassengerState::Outside);
    CarSit* sit = nullptr;
    // The null test must come first, as it guards the call. The driver and car keys depend on a
    // seat being found, not on the state name written above.
    if (passenger != nullptr && passenger->TryGetSit(sit)) {
        seat["driver"] = sit->Is(CarSitType::Driver);
        seat["car"] = sit->GetCar().GetGameObject().Name();
    }
    return seat;
}

}  // namespace

// The player, arsenal, kill counter and session objects are dereferenced without checks, so the
// scene must be fully built before this is called.
std::string DescribePlayer(const GameScene& scene) {
    nlohmann::ordered_json player;
    const glm::vec3 position = scene.player->GetTransform().Position();
    // A braced list of plain numbers becomes a JSON array, here [x, y, z].
    player["position"] = {position.x, position.y, position.z};
    player["health"] = scene.player->Health();
    player["alive"] = scene.player->IsAlive();
    Weapon* weapon = nullptr;
    // With nothing equipped, both weapon keys and the ammunition keys are missing.
    if (scene.arsenal->TryGetEquippedWeapon(weapon)) {
        player["weapon"] = weapon->Config().Id();
        player["weapon_index"] = scene.arsenal->EquippedWeaponIndex();
        // The cast gives null for a weapon that isn't a Gun, which then reports its id and index
        // but no clip or reserve.
        if (const auto* gun = dynamic_cast<const Gun*>(weapon)) {
            player["clip"] = gun->BulletsInClip();
            player["reserve"] = gun->ProjectilesCount();
        }
    }
    // What he has bought and carries over to the next start.
    player["skin"] = scene.session.skins->SkinSet().GetActive().ID();
    player["wallet"] = scene.session.wallet->CurrentMoney();
    UpgradeManager& upgrades = *scene.session.upgrades;
    // A braced list whose items are all pairs starting with a string becomes an object: levels 1,
    // 0 and 2 give {"health":1,"endurance":0,"ammo":2}.
    player["upgrades"] = {{"health", upgrades.GetLevel(upgrades.Health())},
                          {"endurance", upgrades.GetLevel(upgrades.Endurance())},
                          {"ammo", upgrades.GetLevel(upgrades.Ammo())}};
    player["max_health"] = scene.player->MaxHealth();
    player["seat"] = DescribeSeat(*scene.player);
    player["kills"] = scene.kills->Kills();
    return player.dump();
}

std::string DescribeSession(const GameScene& scene) {
    const SessionObjects& session = scene.session;
    nlohmann::ordered_json described;
    described["mode"] = GameModes::NameOf(session.mode->Mode());
    described["score"] = session.score->CurrentScore();
    described["money"] = session.money->CurrentMoney();
    described["combo"] = session.score->ComboKills();
    described["multi_kills"] = session.score->MultiKills();
    described["frozen"] = session.score->IsFrozen();
    // Starts at zero so that an ended timer with no remaining time to give still has a defined
    // value to report.
    float left = 0.0f;
    // The second test keeps the keys once the timer has ended. A timer that has neither time to
    // give nor ended adds neither key.
    if (session.timer->TryGetRemainingTime(left) || session.timer->HasEnded()) {
        described["time_left"] = left;
        described["ended"] = session.timer->HasEnded();
    }
    return described.dump();
}

std::string DescribePolice(const GameScene& scene) {
    nlohmann::ordered_json described;
    const PoliceSpawner& spawner = *scene.police.spawner;
    described["alive"] = spawner.PolicemenAlive();
    described["sent"] = spawner.PolicemenCount();
    // The player's wanted state: a reinforcement on its way and the pause in waves after a kill.
    if (const std::optional<float> due = scene.police.summoner->RemainingTime())
        described["reinforcement_in"] = *due;
    // An empty optional means no cooldown key; a cooldown of 0 would still be written.
    if (const std::optional<float> cooldown = scene.police.summoner->CooldownLeft())
        described["cooldown"] = *cooldown;
    return described.dump();
}

std::string DescribeRun(const GameRuntime& runtime, const RunFigures& run) {
    const engine::Time& time = runtime.World().GetTime();
    nlohmann::ordered_json summary;
    summary["frames"] = time.FrameCount();
    summary["game_time"] = time.TimeSinceStart();
    summary["wall_time_ms"] = run.wallMs;
    summary["seed"] = runtime.Seed();
    summary["median_ms"] = run.frames.MedianMs();
    summary["p99_ms"] = run.frames.P99Ms();
    // Draw call figures are added only for windowed runs; the frame times above are reported
    // either way.
    if (run.windowed) {
        summary["draw_calls"] = run.frames.MedianDrawCalls();
        summary["draw_calls_max"] = run.frames.MaxDrawCalls();
    }
    if (const std::optional<double> ready = runtime.SceneReadyMs()) summary["scene_ready_ms"] = *ready;
    // Without a game the summary stops at the run figures, since everything below reads the scene.
    if (runtime.HasGame()) {
        // Parsing the text back nests it as an object; assigning the string directly would embed
        // it as one escaped string. Parsing into the ordered type also keeps the key order.
        summary["player"] = nlohmann::ordered_json::parse(DescribePlayer(runtime.Game()));
        summary["session"] = nlohmann::ordered_json::parse(DescribeSession(runtime.Game()));
        // Counts the people list alone; the scene holds targets and drivers in lists of their own.
        const BehaviourCensus census = BehaviourCensus::Of(runtime.Game().people);
        summary["people"] = {
            {"count", census.count}, {"fleeing", census.fleeing}, {"fighting", census.fighting}};
        const TrafficCensus traffic = TrafficCensus::Of(runtime.Game().drivers);
        summary["traffic"] = {{"driven", traffic.driven}, {"stuck", traffic.stuck}};
        summary["police"] = nlohmann::ordered_json::parse(DescribePolice(runtime.Game()));
        const DebugMissionStarter* missions = runtime.Game().missions;
        // The starter pointer is null by default, and Current() can be null too. Both are ruled
        // out here because DescribeMission dereferences the runner.
        if (missions != nullptr && missions->Current() != nullptr)
            summary["mission"] = DescribeMission(*missions);
    }
    return summary.dump();
}

}  // namespace game
