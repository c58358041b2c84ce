/*
 * Looks up the passenger component once on waking, going up to the Character and then down through
 * its children, and before a revival forces a seated character out of its car.
 */
#include "Plugins/App/Vehicles/Revival/RevivalHandler_CharacterInVehicle.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void RevivalHandler_CharacterInVehicle::Awake() {
    Character* character = nullptr;
    ValidationExtensions::RequireInParent(this, character);
    ValidationExtensions::RequireInChildren(character, _characterInVehicle);
}

void RevivalHandler_CharacterInVehicle::OnPreRevive() {
    CarSit* sit = nullptr;
    if (_characterInVehicle->TryGetSit(sit)) _characterInVehicle->Exit(true, true);
}

}  // namespace game
