/*
 * Turns named animation events into calls: a finished entry or exit goes to the passenger state
 * machine, a finished immediate exit to the jump. Other names are ignored.
 */
#include "Plugins/App/Vehicles/CarAnimationEvents.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Vehicles/CarJumpAway.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void CarAnimationEvents::Awake() {
    Character* character = nullptr;
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this, &character);
    // Searched from the character rather than from this object, so the call above has to fill in
    // the character first.
    ValidationExtensions::RequireInChildren(character, _jumpAway);
}

void CarAnimationEvents::OnAnimationEvent(std::string_view eventName) {
    if (eventName == "OnFinishedEntering") _characterInVehicle->OnFinishedEntering();
    if (eventName == "OnFinishedExiting") _characterInVehicle->OnFinishedExiting();
    if (eventName == "OnFinishedExitingImmediately") _jumpAway->Finish();
}

}  // namespace game
