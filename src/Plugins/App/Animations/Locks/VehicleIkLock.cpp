/*
 * Locks left and right hand alike while the CharacterInVehicle above yields a car, whatever the
 * seat type.
 */
#include "Plugins/App/Animations/Locks/VehicleIkLock.h"

#include "Plugins/App/Vehicles/CharacterInVehicle.h"

namespace game {

void VehicleIkLock::Awake() {
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this);
}

bool VehicleIkLock::InCar() const {
    Car* car = nullptr;
    return _characterInVehicle->TryGetCar(car, CarSitType::Any);
}

}  // namespace game
