/*
 * Looks up the player's seat component once, then asks it for the car on every call, so the answer
 * follows the player in and out of cars.
 */
#include "Plugins/App/Controls/PlayerSeat.h"

#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Vehicles/Templates/CarUserKit.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace game {

PlayerSeat PlayerSeat::Find(const engine::Object& context) {
    Player* player = nullptr;
    ValidationExtensions::RequireAnywhere(&context, player);
    engine::Transform* detector = player->GetTransform().Find(CarUserKit::kDetectorName);
    // A missing detector child, or one without the component, gives an empty seat, for which
    // OccupiedCar returns null.
    return PlayerSeat(detector ? detector->GetGameObject().GetComponent<CharacterInVehicle>() : nullptr);
}

Car* PlayerSeat::OccupiedCar() const {
    Car* car = nullptr;
    if (_seatState) _seatState->TryGetCar(car, CarSitType::Any);
    return car;
}

}  // namespace game
