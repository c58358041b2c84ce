/*
 * Binds the generic spawn and despawn cycle to cars, unchanged.
 */
#pragma once

#include "Plugins/App/Spawning/Spawnables/Spawnable.h"
#include "Plugins/App/Vehicles/Car.h"

namespace game::spawning {

class SpawnableCar final : public Spawnable<Car> {};

}  // namespace game::spawning
