/*
 * Asks a seated character to leave his car on each update; the Inside check stops the request in
 * any other passenger state.
 */
#include "Plugins/App/AI/Vehicles/ExitCarState.h"

#include "Plugins/App/Vehicles/CharacterInVehicle.h"

namespace game {

void ExitCarState::OnAwaken() {
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this);
}

void ExitCarState::OnUpdate(float, IFsa<EasyTriggerRef>&) {
    if (_characterInVehicle->State() == PassengerState::Inside) _characterInVehicle->Exit(false, false);
}

}  // namespace game
