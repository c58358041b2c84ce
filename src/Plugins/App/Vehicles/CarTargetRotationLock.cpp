/*
 * Reports the lock as active while the character holds a seat, which includes getting in and out,
 * because the seat stays set until the exit finishes.
 */
#include "Plugins/App/Vehicles/CarTargetRotationLock.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void CarTargetRotationLock::Awake() {
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this);
}

bool CarTargetRotationLock::IsActive() const {
    Car* car = nullptr;
    return _characterInVehicle->TryGetCar(car, CarSitType::Any);
}

}  // namespace game
