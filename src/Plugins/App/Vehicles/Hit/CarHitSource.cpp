/*
 * Looks for a passenger in the driver's seat and falls back to the car's own target when there is
 * no such seat or it is empty, so the result is never null.
 */
#include "Plugins/App/Vehicles/Hit/CarHitSource.h"

#include "Plugins/App/Characters/ITarget.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/IPassenger.h"

namespace game {

ITarget* CarHitSource(const Car& car) {
    const CarSit* driverSit = car.FindDriverSit();
    IPassenger* driver = nullptr;
    if (driverSit != nullptr && driverSit->TryGetPassenger(driver)) return &driver->Target();
    return &car.Target();
}

}  // namespace game
