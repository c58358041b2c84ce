/*
 * Shared car handling for the mission extensions: finding a place on the road, taking a car from
 * the pool, giving it back and finding its driver's seat. It keeps no state of its own; callers
 * hold the handle that TakeFromPool returns and later pass it to GiveBackIfEmpty.
 */
#include "Scripts/Missions/Extensions/MissionCars.h"

#include "Plugins/App/City/CityNavigation.h"
#include "Plugins/App/Spawning/Pools/CarPool.h"
#include "Plugins/App/Spawning/Spawnables/SpawnableCar.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarExt.h"
#include "Plugins/App/Vehicles/CarSit.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Navigation/NavigationSystem.h"

#include <algorithm>
#include <vector>

namespace game::MissionCars {
namespace {

// Every place in the city lies within half a block of a road.
constexpr float kCarSpotSnapDistance = 40.0f;

// The navigation calls take an agent type by its position in the city's list, so if "Car" is the
// third entry this returns 2.
int CarAgentType() {
    const std::vector<engine::NavAgentType> agentTypes = CityAgentTypes();
    const auto car = std::find_if(agentTypes.begin(), agentTypes.end(),
                                  [](const engine::NavAgentType& type) { return type.Name == "Car"; });
    if (car == agentTypes.end()) throw engine::ArgumentException("Agent type Car does not exist.");
    return static_cast<int>(car - agentTypes.begin());
}

}  // namespace

glm::vec3 OnRoad(const engine::World& world, glm::vec3 place) {
    const engine::NavigationSystem* navigation = engine::NavigationSystem::Find(world);
    if (navigation == nullptr) return place;
    const int road = navigation->Areas().NameToIndex(RoadAreaName);
    if (road < 0) return place;
    engine::NavMeshHit hit;
    // The area bit restricts the search to road surface. With no road within 40 m the place is
    // returned unchanged, so callers get no sign that the snap failed.
    if (navigation->SamplePosition(place, hit, kCarSpotSnapDistance, engine::NavAreaBit(road),
                                   CarAgentType()))
        return hit.Position;
    return place;
}

spawning::SpawnedHandle<Car> TakeFromPool(spawning::CarPool& pool, glm::vec3 place, glm::quat rotation) {
    // Snaps the place itself, so callers may pass a raw spot position.
    return spawning::SpawnedHandle<Car>(&pool.Get(OnRoad(pool.GetWorld(), place), rotation));
}

void GiveBackIfEmpty(const spawning::SpawnedHandle<Car>& car) {
    const Car* spawned = car.Get();
    // The handle is resolved first: an empty one, or one whose spawn is gone, leaves nothing to
    // give back.
    if (spawned == nullptr || !CarExt::IsEmpty(*spawned)) return;
    if (auto* spawnable = spawned->GetGameObject().GetComponentInChildren<spawning::SpawnableCar>(true))
        spawnable->Despawn();
}

CarSit& DriverSeat(const Car& car) {
    std::vector<CarSit*> seats;
    car.GetGameObject().GetComponentsInChildren(seats, true);
    // The first seat of driver type wins, in the order the component search lists them.
    for (CarSit* seat : seats)
        if (seat->Type() == CarSitType::Driver) return *seat;
    throw engine::InvalidOperationException("No driver sit is available.");
}

}  // namespace game::MissionCars
