/*
 * Each frame looks up the car the player occupies and sets the rig's distance to match. In a car
 * it counts up the delay, then turns the node by a step that depends on a speed kept between
 * frames. ResetAcceleration clears both the timer and that speed.
 */
#include "Plugins/App/Controls/BlendTowardsCar.h"

#include "Plugins/App/Controls/ForceZRotationOff.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/CameraRig.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

// q and -q are the same orientation, so the sign of the dot product says nothing.
constexpr float kAlignedDot = 0.999999f;

}  // namespace

BlendTowardsCar::BlendTowardsCar(Settings settings) : _settings(std::move(settings)) {
    // The negated test also rejects NaN, while the default infinity passes.
    if (!(_settings.maxAngularSpeed >= 0.0f))
        throw engine::ArgumentOutOfRangeException("maxAngularSpeed",
                                                  "The blend speed cap must not be negative.",
                                                  std::to_string(_settings.maxAngularSpeed));
}

void BlendTowardsCar::Awake() {
    ValidationExtensions::Require(this, _framingTransposer);
    _seat = PlayerSeat::Find(*this);
    // Read before the first Update overwrites the rig's distance, since this is what gets restored
    // on foot.
    _baseDistance = _framingTransposer->CameraDistance();
}

void BlendTowardsCar::ResetAcceleration() {
    _elapsedTime = 0.0f;
    _angularSpeed = 0.0f;
}

void BlendTowardsCar::Update() {
    const float dt = GetWorld().GetTime().DeltaTime();
    const Car* car = _seat.OccupiedCar();
    if (!car) {
        _angularSpeed = std::max(_angularSpeed - _settings.angularAcceleration * dt, 0.0f);
        _framingTransposer->SetCameraDistance(_baseDistance);
        return;
    }
    _elapsedTime += dt;
    if (_elapsedTime >= _settings.delay)
        Blend(WithoutRoll(car->GetTransform().Rotation() * _settings.baseRotation), dt);
    _framingTransposer->SetCameraDistance(_settings.carDistance);
}

void BlendTowardsCar::Blend(glm::quat target, float dt) {
    const glm::quat rotation = GetTransform().Rotation();
    // The threshold amounts to about 0.16 degrees between the two orientations.
    if (std::abs(glm::dot(rotation, target)) > kAlignedDot) {
        _angularSpeed = std::max(_angularSpeed - _settings.angularDeceleration * dt, 0.0f);
        return;
    }
    _angularSpeed = std::min(_angularSpeed + _settings.angularAcceleration * dt, _settings.maxAngularSpeed);
    const float remaining = engine::Angle(rotation, target);
    // The curve scales the step, not the stored speed: at speed 30, factor 0.5 and a frame of 0.02
    // s the node turns 0.3 degrees.
    const float step = _settings.speedOverAngularDistanceCoefficient.Evaluate(remaining) * _angularSpeed * dt;
    // Turning between two level orientations can still pass through a tilted one, so roll is
    // removed again.
    GetTransform().SetRotation(WithoutRoll(engine::RotateTowards(rotation, target, step)));
}

}  // namespace game
