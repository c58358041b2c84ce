/*
 * Permits the use of a weapon only while the character has no car, whatever the kind of seat; the
 * state machine is asked anew at each call, so nothing needs resetting.
 */
#include "Plugins/App/Vehicles/Conditions/WeaponUseCondition_ShouldNotBeInVehicle.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void WeaponUseCondition_ShouldNotBeInVehicle::Awake() {
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this);
}

bool WeaponUseCondition_ShouldNotBeInVehicle::IsMet() const {
    Car* car = nullptr;
    return !_characterInVehicle->TryGetCar(car, CarSitType::Any);
}

}  // namespace game
