#pragma once

#include "Plugins/App/Spawning/Spawnables/SpawnedHandle.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class World;
}

namespace game {

class Car;
class CarSit;

namespace spawning {
class CarPool;
}

// What missions do to the cars they place.
namespace MissionCars {

// The nearest place on a road of the car mesh; as it is without the mesh.
glm::vec3 OnRoad(const engine::World& world, glm::vec3 place);
// A car from the pool at the place, moved onto the road.
spawning::SpawnedHandle<Car> TakeFromPool(spawning::CarPool& pool, glm::vec3 place, glm::quat rotation);
// Gives the car back if this spawn of it is still out and nobody sits in it: a car the player or
// anyone else is in stays where it is.
void GiveBackIfEmpty(const spawning::SpawnedHandle<Car>& car);
// The car's driver seat; a car without one throws.
CarSit& DriverSeat(const Car& car);

}  // namespace MissionCars

}  // namespace game
