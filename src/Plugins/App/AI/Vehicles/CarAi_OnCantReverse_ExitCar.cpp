/*
 * Makes the character leave the vehicle when CarControlAI reports that it is stuck. Awake finds
 * both sides of the link, and the subscription lasts from OnEnable to OnDisable.
 */
#include "Plugins/App/AI/Vehicles/CarAi_OnCantReverse_ExitCar.h"

#include "Plugins/App/AI/Vehicles/CarControlAI.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void CarAi_OnCantReverse_ExitCar::Awake() {
    Character* character = nullptr;
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this, &character);
    ValidationExtensions::RequireInChildren(character, _ai);
}

void CarAi_OnCantReverse_ExitCar::OnEnable() {
    // ControlCar raises this event as its last step, so the frame's pedals and steering are
    // already set when the exit is asked for.
    _subscription = _ai->OnCantReverse().Subscribe(
        [this](CarControlAI&) { _characterInVehicle->Exit(false, false); }, this);
}

void CarAi_OnCantReverse_ExitCar::OnDisable() {
    _ai->OnCantReverse().Unsubscribe(_subscription);
}

}  // namespace game
