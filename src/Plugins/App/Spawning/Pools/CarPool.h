/*
 * Names the pool of cars, keeping Pool's behaviour and constructors unchanged.
 */
#pragma once

#include "Plugins/App/Spawning/Pools/Pool.h"
#include "Plugins/App/Vehicles/Car.h"

namespace game::spawning {

class CarPool final : public Pool<Car> {
public:
    using Pool<Car>::Pool;
};

}  // namespace game::spawning
