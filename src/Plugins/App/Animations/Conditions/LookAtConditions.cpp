/*
 * Two conditions for chest aiming, one on the passenger state and one on the stun. Neither caches
 * its answer: Awake finds the source and IsMet reads its present state.
 */
#include "Plugins/App/Animations/Conditions/LookAtConditions.h"

#include "Plugins/App/Animations/CharacterLookup.h"
#include "Plugins/App/Characters/Movement/Stun.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"

namespace game {

void LookAtCondition_NotInVehicle::Awake() {
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this);
}

// Transitions count as being in the vehicle, since only Outside passes.
bool LookAtCondition_NotInVehicle::IsMet() const {
    return _characterInVehicle->State() == PassengerState::Outside;
}

void LookAtCondition_NotStunned::Awake() {
    CharacterLookup::RequireUnder(this, _stun);
}

bool LookAtCondition_NotStunned::IsMet() const {
    return !_stun->IsActive();
}

}  // namespace game
