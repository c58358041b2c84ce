/*
 * Turns two events of the character's vehicle handling into triggers on the EasyFsa above. Awake
 * finds both ends, and the subscriptions last from OnEnable to OnDisable, so nothing is passed on
 * while the component is disabled.
 */
#include "Plugins/App/AI/Vehicles/CarFsaTriggers.h"

#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void CarFsaTriggers::Awake() {
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this);
    ValidationExtensions::RequireInParent(this, _easyFsa);
}

void CarFsaTriggers::OnEnable() {
    _entering = _characterInVehicle->StartedEntering().Subscribe(
        [this](CarSit&) {
            // Null is tested when the event arrives, not when subscribing, so both subscriptions
            // exist either way and OnDisable can drop them without asking which trigger is set.
            if (_enter != nullptr) _easyFsa->Trigger(_enter);
        },
        this);
    _exited = _characterInVehicle->Exited().Subscribe(
        [this](CarSit&, CharacterInVehicle::ExitType) {
            if (_exit != nullptr) _easyFsa->Trigger(_exit);
        },
        this);
}

void CarFsaTriggers::OnDisable() {
    _characterInVehicle->StartedEntering().Unsubscribe(_entering);
    _characterInVehicle->Exited().Unsubscribe(_exited);
}

}  // namespace game
