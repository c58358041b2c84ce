/*
 * Lets root motion through only when the character has a seat and its state is Entering or
 * Exiting; a seat held in another state leaves the condition unmet.
 */
#include "Plugins/App/Animations/RootMotion/RootMotionCondition_InVehicle.h"

#include "Plugins/App/Vehicles/CharacterInVehicle.h"

namespace game {

void RootMotionCondition_InVehicle::Awake() {
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this);
}

bool RootMotionCondition_InVehicle::IsMet() const {
    CarSit* sit = nullptr;
    const PassengerState state = _characterInVehicle->State();
    return _characterInVehicle->TryGetSit(sit) &&
           (state == PassengerState::Entering || state == PassengerState::Exiting);
}

}  // namespace game
