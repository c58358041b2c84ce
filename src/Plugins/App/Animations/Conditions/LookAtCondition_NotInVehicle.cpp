/*
 * Lets the chest aim only while the passenger state is Outside; any other state, including the
 * transitions, fails the condition.
 */
#include "Plugins/App/Animations/Conditions/LookAtCondition_NotInVehicle.h"

#include "Plugins/App/Vehicles/CharacterInVehicle.h"

namespace game {

void LookAtCondition_NotInVehicle::Awake() {
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this);
}

bool LookAtCondition_NotInVehicle::IsMet() const {
    return _characterInVehicle->State() == PassengerState::Outside;
}

}  // namespace game
