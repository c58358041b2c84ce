/*
 * Each frame looks up the car the player occupies and turns this object part of the way to its
 * orientation; without a car the rotation is left alone.
 */
#include "Plugins/App/Controls/InCarAutoCamera.h"

#include "Plugins/App/Vehicles/Car.h"

#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"

namespace game {

void InCarAutoCamera::Awake() {
    _seat = PlayerSeat::Find(*this);
}

void InCarAutoCamera::Update() {
    const Car* car = _seat.OccupiedCar();
    if (!car) return;
    const glm::quat target = car->GetTransform().Rotation() * _settings.extraRotation;
    // At 90 degrees per second a 0.02 s frame turns at most 1.8 degrees.
    const float maxStep = _settings.angularSpeed * GetWorld().GetTime().DeltaTime();
    GetTransform().SetRotation(engine::RotateTowards(GetTransform().Rotation(), target, maxStep));
}

}  // namespace game
