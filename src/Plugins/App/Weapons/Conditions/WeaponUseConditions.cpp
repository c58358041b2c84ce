/*
 * Implements conditions that look up their character's state once in Awake and query it afresh on
 * each IsMet, so Awake must come first.
 */
#include "Plugins/App/Weapons/Conditions/WeaponUseConditions.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Movement/Stun.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void WeaponUseCondition_NotStunned::Awake() {
    Character* character = nullptr;
    ValidationExtensions::RequireInParent(this, character);
    // Searching down from the character lets the Stun sit on a different branch from this
    // component.
    ValidationExtensions::RequireInChildren(character, _stun);
}

bool WeaponUseCondition_NotStunned::IsMet() const {
    return !_stun->IsActive();
}

void WeaponUseCondition_ShouldNotBeInVehicle::Awake() {
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this);
}

bool WeaponUseCondition_ShouldNotBeInVehicle::IsMet() const {
    Car* car = nullptr;
    return !_characterInVehicle->TryGetCar(car, CarSitType::Any);
}

}  // namespace game
