/*
 * Polls at every update for a living character in a car that no longer works, and then asks its
 * state machine for a normal exit.
 */
#include "Plugins/App/Vehicles/Character_WhenCarIsDestroyed_ExitCar.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void Character_WhenCarIsDestroyed_ExitCar::Awake() {
    ValidationExtensions::RequireInParent(this, _character);
    ValidationExtensions::RequireInChildren(_character, _characterInVehicle);
}

void Character_WhenCarIsDestroyed_ExitCar::OnUpdate() {
    Car* car = nullptr;
    // TryGetCar has to succeed before car is read, so the order of the tests matters. The exit
    // respects a block; if refused, it is asked for again at the next update while the tests still
    // hold.
    if (_character->IsAlive() && _characterInVehicle->TryGetCar(car, CarSitType::Any) && !car->IsWorking())
        _characterInVehicle->Exit(false, false);
}

}  // namespace game
