/*
 * Hits the seated passengers in each fixed step while the car is not working, scaling the rate by
 * the step length: 10 per second at a step of 0.02 gives 0.2 a hit.
 */
#include "Plugins/App/Vehicles/Car_WhenBroken_DealDamageToPassengers.h"

#include "Plugins/App/Characters/DangerArgs.h"
#include "Plugins/App/Characters/ITarget.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarExt.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/World.h"
#include "Engine/Math/Vector.h"

namespace game {

void Car_WhenBroken_DealDamageToPassengers::Awake() {
    ValidationExtensions::RequireInParent(this, _car);
}

void Car_WhenBroken_DealDamageToPassengers::OnFixedUpdate() {
    if (_car->IsWorking()) return;
    const DangerArgs args(_damagePerSecond * GetWorld().GetTime().FixedDeltaTime(), DamageType::Car,
                          -engine::kUp);
    CarExt::HitPassengers(*_car, args);
}

}  // namespace game
