/*
 * Runs one gangster and his car through a mission. Each start snaps the route to the road, places
 * the car facing the first point, puts the gangster at its driver's door and hands him the route
 * and speed limits. From then on his own behaviour does the driving, and OnRunning only watches
 * for the moment he is on foot, to turn him on the player. The handles tell whether the gangster
 * and car of this start are still there, and CleanUp uses them before the next start.
 */
#include "Scripts/Missions/Extensions/GangsterDriverExtension.h"

#include "Plugins/App/AI/ChooseBehaviour.h"
#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/AI/Templates/DriverKit.h"
#include "Plugins/App/AI/Vehicles/AutoEnterNearestCar.h"
#include "Plugins/App/AI/Vehicles/Overrides/ManualEndpointTargetOverride.h"
#include "Plugins/App/AI/Vehicles/Overrides/ToggledCarStatsOverride.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Spawning/Pools/CarPool.h"
#include "Plugins/App/Spawning/Pools/CharacterPool.h"
#include "Plugins/App/Spawning/Spawnables/SpawnableCharacter.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/Validation/ValidationExtensions.h"
#include "Scripts/Missions/Extensions/MissionCars.h"
#include "Scripts/Missions/Kinds/MissionPeople.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"

#include <glm/geometric.hpp>

namespace game {
namespace {

// How often a gangster on foot is urged at the player, in frames.
constexpr std::int64_t kGangsterDriverUrgeEveryFrames = 4;

}  // namespace

GangsterDriverExtension::GangsterDriverExtension(Settings settings, KillingBase::Spot carSpot,
                                                 std::vector<glm::vec3> route,
                                                 spawning::CharacterPool& gangsters, spawning::CarPool& cars,
                                                 Character& player, District* district)
    : _settings(settings),
      _carSpot(carSpot),
      _route(std::move(route)),
      _gangsters(gangsters),
      _cars(cars),
      _player(player),
      _district(district),
      _time(gangsters.GetWorld().GetTime()) {
    // Tests the member, as the parameter has been moved from. OnInit relies on this check when it
    // takes the first endpoint without looking.
    if (_route.empty()) throw engine::ArgumentException("A gangster driver needs a route.", "route");
    if (_settings.shootTrigger == nullptr) throw engine::ArgumentNullException("shootTrigger");
    // SnapRoute refills the list with one endpoint per route point, so later starts need no new
    // memory.
    _pathEndpoints.reserve(_route.size());
}

void GangsterDriverExtension::OnInit() {
    _timeSinceStart = 0.0f;
    // Has to run before the heading is worked out, which reads the first endpoint.
    SnapRoute();
    // Pointed at the round's first point, so he drives off along the road rather than into a kerb.
    const glm::vec3 carPlace = MissionCars::OnRoad(_cars.GetWorld(), _carSpot.position);
    const glm::vec3 ahead = _pathEndpoints.front() - carPlace;
    // Height is left out so that a slope doesn't pitch the car. When the first point lies within a
    // centimetre of the car there is no direction to look in, and the spot's own rotation is used.
    // A car at x 0, z 0 with its first point at x 0, z 20 faces along z.
    const glm::quat heading = glm::length(glm::vec2(ahead.x, ahead.z)) > 0.01f
                                  ? engine::LookRotation(glm::vec3(ahead.x, 0.0f, ahead.z))
                                  : _carSpot.rotation;
    _car = MissionCars::TakeFromPool(_cars, carPlace, heading);
    // At the driver's door, so the nearest seat he tries is the wheel.
    const glm::vec3 door = MissionCars::DriverSeat(*_car.Get()).GetEntryPoint();
    Character& gangster = _gangsters.Get(door, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    engine::GameObject& object = gangster.GetGameObject();
    // Emptied first, so no pointer from an earlier gangster survives if one of the lookups below
    // throws.
    _gangster = GangsterData{};
    _gangster.spawn = &gangster;
    ChooseBehaviour* chooser = nullptr;
    ValidationExtensions::RequireInChildren(&object, chooser);
    _gangster.fsa = chooser->ActiveFsa();
    if (_gangster.fsa == nullptr) throw engine::InvalidOperationException("The gangster has no behaviour.");
    ValidationExtensions::RequireInChildren(&object, _gangster.spawnableCharacter);
    ValidationExtensions::RequireInChildren(&object, _gangster.characterInVehicle);
    ValidationExtensions::RequireInChildren(&object, _gangster.dangerMemory);
    AutoEnterNearestCar* enter = nullptr;
    // Searched for under the active behaviour's object rather than the whole character, so the
    // component switched on belongs to the behaviour that is running.
    ValidationExtensions::RequireInChildren(&_gangster.fsa->GetGameObject(), enter);
    enter->SetEnabled(true);
    MissionPeople::PlaceInDistrict(gangster, _district);
    SendOnRoute(gangster);
}

// Rebuilds the endpoints from the untouched route at each start; without the clear, a second start
// would drive the round twice over. Order and count are kept, and a point with no road in reach
// stays as it was given.
void GangsterDriverExtension::SnapRoute() {
    // Here, not when placed: the scene's car mesh arrives after the missions.
    _pathEndpoints.clear();
    for (const glm::vec3& point : _route)
        _pathEndpoints.push_back(MissionCars::OnRoad(_cars.GetWorld(), point));
}

// Both overrides sit on the pooled character, so they are set again at each start: the endpoints
// say where he drives, the stats how hard and how fast.
void GangsterDriverExtension::SendOnRoute(Character& gangster) {
    ManualEndpointTargetOverride* route = nullptr;
    ValidationExtensions::RequireInChildren(&gangster.GetGameObject(), route);
    route->SetEndpoints(_pathEndpoints);
    ToggledCarStatsOverride* stats = nullptr;
    ValidationExtensions::RequireInChildren(&gangster.GetGameObject(), stats);
    stats->Activate(_settings.throttle, _settings.maxSpeed);
}

void GangsterDriverExtension::OnRunning(bool isPaused) {
    if (isPaused) return;
    // Counted after the pause check, so paused time doesn't bring the attack closer.
    _timeSinceStart += _time.DeltaTime();
    Character* gangster = _gangster.spawn.Get();
    // The handle is checked before the raw pointers next to it are used. With the default 5
    // seconds, a gangster who gets out after 2 is left alone for 3 more; from then on he is urged
    // on frames such as 400, 404 and 408.
    if (gangster == nullptr || _timeSinceStart < _settings.tryShootAfterStartTime ||
        _time.FrameCount() % kGangsterDriverUrgeEveryFrames != 0)
        return;
    // Getting in or out doesn't count as outside, so he is not urged halfway through a door.
    if (_gangster.characterInVehicle->State() != PassengerState::Outside) return;
    MissionPeople::ReactToPlayer(_gangster.dangerMemory, _gangster.fsa, _player, _settings.shootTrigger);
}

void GangsterDriverExtension::CleanUp(CleanUpStage stage) {
    switch (stage) {
        case CleanUpStage::Start:
            // Whoever still sits in, or is getting into or out of, a car is left to the city.
            if (Character* gangster = _gangster.spawn.Get();
                gangster != nullptr && _gangster.characterInVehicle->State() == PassengerState::Outside)
                MissionPeople::GiveBack(_gangster.spawn);
            // Cleared even when he was not given back: a gangster left in a car is no longer this
            // mission's to steer.
            _gangster = GangsterData{};
            MissionCars::GiveBackIfEmpty(_car);
            _car = {};
            return;
        // Both stay in the city after the mission ends and are dealt with at the next Start stage.
        case CleanUpStage::Finish:
            return;
    }
    throw engine::ArgumentOutOfRangeException("stage");
}

}  // namespace game
