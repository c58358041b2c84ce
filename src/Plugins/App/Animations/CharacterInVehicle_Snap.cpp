/*
 * Subscribes to the character starting to enter a car and to it having exited one, and answers
 * both by asking its IK to reset the look. Awake finds both objects first; the subscriptions last
 * from OnEnable to OnDisable, which hands back the stored ids.
 */
#include "Plugins/App/Animations/CharacterInVehicle_Snap.h"

#include "Plugins/App/Animations/CharacterIK.h"
#include "Plugins/App/Animations/CharacterLookup.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"

namespace game {

void CharacterInVehicle_Snap::Awake() {
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this);
    CharacterLookup::RequireUnder(this, _characterIK);
}

void CharacterInVehicle_Snap::OnEnable() {
    _startedEntering = _characterInVehicle->StartedEntering().Subscribe(
        [this](CarSit&) { _characterIK->ResetLook(); }, this);
    _exited = _characterInVehicle->Exited().Subscribe(
        [this](CarSit&, CharacterInVehicle::ExitType) { _characterIK->ResetLook(); }, this);
}

void CharacterInVehicle_Snap::OnDisable() {
    _characterInVehicle->StartedEntering().Unsubscribe(_startedEntering);
    _characterInVehicle->Exited().Unsubscribe(_exited);
}

}  // namespace game
