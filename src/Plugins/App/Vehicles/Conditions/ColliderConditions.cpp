/*
 * Yes-or-no checks on the character above, each relying on a component looked up once in Awake.
 * Three of them read that component's state at the moment of asking. The one about a recent exit
 * works by countdown instead: the Exited event starts it and late updates run it down.
 */
#include "Plugins/App/Vehicles/Conditions/ColliderConditions.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Movement/Laying.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/World.h"

namespace game {

void ColliderCondition_Alive::Awake() {
    ValidationExtensions::RequireInParent(this, _character);
}

bool ColliderCondition_Alive::IsMet() const {
    return _character->IsAlive();
}

void ColliderCondition_NotInCar::Awake() {
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this);
}

bool ColliderCondition_NotInCar::IsMet() const {
    CarSit* sit = nullptr;
    return !_characterInVehicle->TryGetSit(sit);
}

void ColliderCondition_NotJustExitedCar::Awake() {
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this);
}

void ColliderCondition_NotJustExitedCar::OnEnable() {
    // The time is set, not added to, so a second exit during the wait starts the full wait again.
    _exited = _characterInVehicle->Exited().Subscribe(
        [this](CarSit&, CharacterInVehicle::ExitType) { _remainingTime = _timeThreshold; }, this);
}

void ColliderCondition_NotJustExitedCar::OnDisable() {
    _characterInVehicle->Exited().Unsubscribe(_exited);
}

void ColliderCondition_NotJustExitedCar::OnLateUpdate() {
    // The condition holds only below zero. With a threshold of 0.1 and steps of 0.04 the time goes
    // 0.06, 0.02, -0.02, so it is met again after the third step.
    _remainingTime -= GetWorld().GetTime().DeltaTime();
}

void ColliderCondition_NotLaying::Awake() {
    ValidationExtensions::RequireInParent(this, _laying);
}

bool ColliderCondition_NotLaying::IsMet() const {
    return !_laying->IsActive();
}

}  // namespace game
