#pragma once

#include "Plugins/App/Vehicles/Templates/CarSettings.h"

namespace engine {
class World;
}

namespace game {

class DangerEventBus;
class HittableDestroyedEventBus;

// Registers a car under settings.name: a body on the Car layer over its part boxes, wheel
// colliders with the drawn wheels, health and target, seats with doors, crash damage, impact
// notices, the passenger damage rules and, once wrecked, its announcement as a vehicle. Root: "<name>"; seats
// "Seat <i>", parts by name, wheels "Wheel <i>" (axle 0 left, axle 0 right, axle 1 left, ...), the drawing
// "CarBody".
class CarTemplate {
public:
    // Throws when the seats break the one-driver rule. The buses must outlive every copy.
    static void Register(engine::World& world, const CarSettings& settings, DangerEventBus& bus,
                         HittableDestroyedEventBus& destroyedBus);
};

}  // namespace game
