/*
 * Answers for the locks that take hands, and in most cases the chest, away from the IK: reload,
 * death, protection, automaton state and car. Each finds its source in Awake and reads it afresh
 * when asked, so no lock has to be released by hand.
 */
#include "Plugins/App/Animations/Locks/IkLocks.h"

#include "Plugins/App/AI/Protection.h"
#include "Plugins/App/Animations/CharacterLookup.h"
#include "Plugins/App/Animations/EquippedGunReload.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void CharacterReloadIkLock::Awake() {
    CharacterLookup::RequireUnder(this, _arsenal);
}

bool CharacterReloadIkLock::IsActive() const {
    return IsReloading(*_arsenal);
}

void DeathIkLock::Awake() {
    _character = &CharacterLookup::RequireCharacter(this);
}

bool DeathIkLock::IsActive() const {
    return !_character->IsAlive();
}

void ProtectionIkLock::Awake() {
    CharacterLookup::RequireUnder(this, _protection);
}

bool ProtectionIkLock::IsActive() const {
    return _protection->IsActive;
}

void StateIkLock::Awake() {
    ValidationExtensions::RequireInParent(this, _state);
    // The search starts from the state found just above, so these two lookups can't be swapped.
    ValidationExtensions::RequireInParent(_state, _fsa);
}

bool StateIkLock::IsActive() const {
    // Disabling this lock releases it even while its state is current.
    return IsActiveAndEnabled() && _fsa->CurrentState() == _state;
}

void VehicleIkLock::Awake() {
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this);
}

bool VehicleIkLock::InCar() const {
    Car* car = nullptr;
    // Any seat counts, driver or passenger; only the result matters, not the car.
    return _characterInVehicle->TryGetCar(car, CarSitType::Any);
}

}  // namespace game
