/*
 * Turns the base class's death callback into an exit that is immediate and ignores any block, on
 * the state machine found among the character's children.
 */
#include "Plugins/App/Vehicles/Character_OnDied_ExitCar.h"

#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void Character_OnDied_ExitCar::Awake() {
    Character_OnDied_Base::Awake();
    ValidationExtensions::RequireInChildren(&GetCharacter(), _characterInVehicle);
}

void Character_OnDied_ExitCar::OnDied(const DangerArgs&) {
    _characterInVehicle->Exit(true, true);
}

}  // namespace game
