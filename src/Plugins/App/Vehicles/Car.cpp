/*
 * Drives a body on wheel colliders from three inputs. Each physics step cuts the inputs if the car
 * is out of health, hands torque, braking and steer angle to both wheels of each axle, and then
 * moves the wheel visuals if something changed. Awake must have run first, since the health, speed
 * and reset methods use the components it finds without testing them.
 */
#include "Plugins/App/Vehicles/Car.h"

#include "Plugins/App/Characters/IHasHealth.h"
#include "Plugins/App/Characters/ITarget.h"
#include "Plugins/App/Shared/VectorExt.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/Wheel.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/WheelCollider.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>

namespace game {

namespace {
// Compared with a squared length, which saves the root: 0.0025 stands for a speed of 0.05.
constexpr float kStillSqrSpeed = 0.0025f;
}

Car::Car(const Settings& settings, std::vector<Axle> axles) : _settings(settings), _axles(std::move(axles)) {
    // Checked once here, so the wheels can be dereferenced later without a test.
    for (const Axle& axle : _axles) {
        if (axle.LeftWheel == nullptr || axle.RightWheel == nullptr)
            throw engine::ArgumentNullException("axles", "Every axle needs a left and a right wheel.");
    }
}

void Car::Awake() {
    ValidationExtensions::Require(this, _hasHealth);
    ValidationExtensions::Require(this, _rigidbody);
    ValidationExtensions::Require(this, _target);
    GetGameObject().GetComponentsInChildren(_sits);
}

bool Car::IsWorking() const {
    return _hasHealth->IsAlive();
}

float Car::Health() const {
    return _hasHealth->Health();
}

float Car::MaxHealth() const {
    return _hasHealth->MaxHealth();
}

glm::vec3 Car::Velocity() const {
    return _rigidbody->Velocity();
}

float Car::Speed() const {
    return glm::length(Velocity());
}

CarSit* Car::FindDriverSit() const {
    for (CarSit* sit : _sits) {
        if (sit->Type() == CarSitType::Driver) return sit;
    }
    return nullptr;
}

CarSit& Car::DriverSit() const {
    CarSit* sit = FindDriverSit();
    if (sit == nullptr) throw engine::InvalidOperationException("No driver sit is available.");
    return *sit;
}

Wheel& Car::GetWheel(int index) const {
    if (index < 0 || index >= WheelCount())
        throw engine::ArgumentOutOfRangeException("index", "No wheel has this index.", std::to_string(index));
    // Wheels are numbered axle by axle: index 3 gives axle 3 / 2 = 1 and, being odd, its right
    // wheel.
    const Axle& axle = _axles[static_cast<std::size_t>(index / 2)];
    return index % 2 == 0 ? *axle.LeftWheel : *axle.RightWheel;
}

void Car::SteerAlong(const glm::vec3& direction) {
    // Height is dropped from both directions, so on a slope only the heading counts.
    const glm::vec3 forward = VectorExt::ToDirectionWithoutY(GetTransform().Forward());
    const glm::vec3 wanted = VectorExt::ToDirectionWithoutY(direction);
    const float angle = engine::SignedAngle(forward, wanted, engine::kUp);
    // With the default limit of 30 degrees, a target 15 degrees to the side gives half steer, and
    // one at 30 or beyond gives full steer.
    Steer = std::clamp(angle / _settings.maxSteerAngle, -1.0f, 1.0f);
    // In reverse the same wheel angle swings the nose the other way. Throttle is read as it
    // stands, so set it before calling this.
    if (Throttle < 0.0f) Steer = -Steer;
}

void Car::Initialize() {
    _rigidbody->SetVelocity(glm::vec3(0.0f));
    _rigidbody->SetAngularVelocity(glm::vec3(0.0f));
    Brake = true;
    Throttle = 0.0f;
    Steer = 0.0f;
    for (int i = 0; i < WheelCount(); ++i) GetWheel(i).Collider().ResetState();
}

void Car::OnFixedUpdate() {
    // Repeated each step, so inputs written to a dead car between steps do not reach the wheels.
    if (!IsWorking()) {
        Brake = false;
        Throttle = 0.0f;
        Steer = 0.0f;
    }
    const float dt = GetWorld().GetTime().FixedDeltaTime();
    bool wheelsTurned = false;
    for (const Axle& axle : _axles) {
        // The call stands on the right of |= so that it runs for each wheel; a short-circuiting ||
        // would leave the others undriven once one had turned.
        wheelsTurned |= DriveWheel(axle, *axle.LeftWheel, dt);
        wheelsTurned |= DriveWheel(axle, *axle.RightWheel, dt);
    }
    // Skipped for a parked car with steady steering; wheels still turning towards a steady
    // Steer are drawn too, or a parked car would show them stuck half way.
    const bool steerUnchanged = _oldSteer.has_value() && engine::Approximately(Steer, *_oldSteer);
    const glm::vec3 velocity = Velocity();
    if (!steerUnchanged || wheelsTurned || glm::dot(velocity, velocity) >= kStillSqrSpeed)
        UpdateWheelVisuals();
    // Empty until the first step ends, which makes that step draw the wheels even if the car
    // stands still.
    _oldSteer = Steer;
}

bool Car::DriveWheel(const Axle& axle, Wheel& wheel, float dt) const {
    engine::WheelCollider& collider = wheel.Collider();
    // Both torques are set before the steering test, so an axle that does not steer still drives
    // and brakes.
    collider.SetMotorTorque(axle.Motor ? _settings.motorTorque * Throttle : 0.0f);
    collider.SetBrakeTorque(axle.Brakes && Brake ? _settings.brakeTorque : 0.0f);
    if (!axle.Steering) return false;
    const float old = collider.SteerAngle();
    const float wanted = _settings.maxSteerAngle * Steer;
    // At the default 90 degrees per second and a step of 0.02 s, a wheel turns at most 1.8 degrees
    // per step, so going from straight to 30 degrees takes 17 steps.
    collider.SetSteerAngle(engine::MoveTowardsAngle(old, wanted, _settings.steerAngularSpeed * dt));
    return collider.SteerAngle() != old;
}

void Car::UpdateWheelVisuals() const {
    for (int i = 0; i < WheelCount(); ++i) GetWheel(i).UpdateVisuals();
}

}  // namespace game
