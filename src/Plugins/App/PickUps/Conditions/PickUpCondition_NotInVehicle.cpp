/*
 * Lets pickups through only while the character's passenger state is Outside, so every other state
 * blocks them.
 */
#include "Plugins/App/PickUps/Conditions/PickUpCondition_NotInVehicle.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void PickUpCondition_NotInVehicle::Awake() {
    Character* character = nullptr;
    ValidationExtensions::RequireInParent(this, character);
    // The search goes up to the character and then down, so the passenger component may sit on a
    // different branch from this one.
    ValidationExtensions::RequireInChildren(character, _passenger);
}

bool PickUpCondition_NotInVehicle::IsMet() const {
    return _passenger->State() == PassengerState::Outside;
}

}  // namespace game
