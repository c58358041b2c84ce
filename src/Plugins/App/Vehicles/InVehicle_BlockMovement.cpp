/*
 * Holds a character still by renewing a short movement block for as long as it has a car. Nothing
 * here lifts the block; the renewals just stop once the car is gone.
 */
#include "Plugins/App/Vehicles/InVehicle_BlockMovement.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Movement/IMovementBlock.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void InVehicle_BlockMovement::Awake() {
    Character* character = nullptr;
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this, &character);
    ValidationExtensions::RequireInChildren(character, _movementBlock);
}

void InVehicle_BlockMovement::OnEnable() {
    // Blocks from the moment entering starts, without waiting for the next update to find the car.
    _entering = _characterInVehicle->StartedEntering().Subscribe(
        [this](CarSit&) { _movementBlock->SetFor(_duration); }, this);
}

void InVehicle_BlockMovement::OnDisable() {
    _characterInVehicle->StartedEntering().Unsubscribe(_entering);
}

void InVehicle_BlockMovement::OnUpdate() {
    Car* car = nullptr;
    // Each renewal has to outlast the gap to the next update: a duration of 0.1 leaves no room for
    // updates further apart than that.
    if (_characterInVehicle->TryGetCar(car, CarSitType::Any)) _movementBlock->SetFor(_duration);
}

}  // namespace game
