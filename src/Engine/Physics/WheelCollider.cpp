#include "Engine/Physics/WheelCollider.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

void WheelCollider::SetBrakeTorque(float torque) {
    if (torque < 0.0f)
        throw ArgumentOutOfRangeException("torque", "Brake torque cannot be negative.",
                                          std::to_string(torque));
    _brakeTorque = torque;
}

void WheelCollider::Awake() {
    _body = GetComponentInParent<Rigidbody>(true);
    if (_body == nullptr)
        throw InvalidOperationException("A wheel collider needs a rigid body on it or above.");
    ResetState();
}

void WheelCollider::ResetState() {
    _steerAngle = 0.0f;
    _motorTorque = 0.0f;
    _brakeTorque = 0.0f;
    _grounded = false;
    _suspensionLength = _settings.suspensionDistance;
    _suspensionForce = 0.0f;
    _spinDegrees = 0.0f;
    _spinSpeed = 0.0f;
}

void WheelCollider::FixedUpdate() {
    PhysicsWorld* physics = PhysicsWorld::Find(GetWorld());
    if (physics == nullptr || _body->IsKinematic()) return;
    const float dt = GetWorld().GetTime().FixedDeltaTime();
    // Where the simulation has the body, which lags its transform for a step after code moved
    // it: forces pushed at the transform's place would turn the body about a far-away point.
    const Transform& mount = GetTransform();
    const Transform& bodyTransform = _body->GetTransform();
    const glm::quat bodyRotation = _body->Rotation();
    const glm::quat rotation = bodyRotation * (glm::inverse(bodyTransform.Rotation()) * mount.Rotation());
    const glm::vec3 origin =
        _body->Position() + bodyRotation * bodyTransform.InverseTransformPoint(mount.Position());
    const glm::vec3 up = rotation * kUp;
    const float rayLength = _settings.suspensionDistance + _settings.radius;

    // The ray starts inside the chassis: leaving the own body out up front spares testing it.
    RaycastHit hit;
    _grounded = physics->Raycast(origin, -up, hit, rayLength, _settings.layerMask, false, _body);
    if (!_grounded) {
        _suspensionLength = _settings.suspensionDistance;
        _suspensionForce = 0.0f;
        _spinDegrees = Repeat(_spinDegrees + _spinSpeed * dt, 360.0f);
        return;
    }

    _suspensionLength = std::clamp(hit.distance - _settings.radius, 0.0f, _settings.suspensionDistance);
    const float compression = _settings.suspensionDistance - _suspensionLength;
    // How fast the mount closes on the ground, from the body's motion: also right on the first
    // touch after a jump, when there is no earlier compression to compare with.
    const glm::vec3 angular = _body->AngularVelocity() * kDegToRad;
    const glm::vec3 mountVelocity =
        _body->Velocity() + glm::cross(angular, origin - _body->WorldCenterOfMass());
    const float compressionSpeed = -glm::dot(mountVelocity, up);
    _suspensionForce = std::max(0.0f, _settings.spring * compression + _settings.damper * compressionSpeed);
    _body->AddForceAtPosition(up * _suspensionForce, hit.point);
    ApplyTyre(*_body, hit.point, hit.normal, rotation, _suspensionForce, dt);
    _spinDegrees = Repeat(_spinDegrees + _spinSpeed * dt, 360.0f);
}

void WheelCollider::ApplyTyre(Rigidbody& body, const glm::vec3& point, const glm::vec3& normal,
                              const glm::quat& mountRotation, float load, float dt) {
    const glm::vec3 up = mountRotation * kUp;
    glm::vec3 forward = mountRotation * (AngleAxis(_steerAngle, kUp) * kForward);
    forward -= normal * glm::dot(forward, normal);
    if (glm::dot(forward, forward) < 1e-8f) return;
    forward = glm::normalize(forward);
    const glm::vec3 side = glm::normalize(glm::cross(normal, forward));

    const glm::vec3 centre = body.WorldCenterOfMass();
    const glm::vec3 angular = body.AngularVelocity() * kDegToRad;
    const glm::vec3 pointVelocity = body.Velocity() + glm::cross(angular, point - centre);
    const float forwardSpeed = glm::dot(pointVelocity, forward);
    const float sideSpeed = glm::dot(pointVelocity, side);
    _spinSpeed = forwardSpeed / _settings.radius * kRadToDeg;

    // The mass this wheel carries: what its spring holds against gravity.
    const float carried = load / 9.81f;
    float drive = _motorTorque / _settings.radius;
    const float stopping = carried * std::abs(forwardSpeed) / dt;
    const float brake = std::min(_brakeTorque / _settings.radius, stopping);
    drive -= std::copysign(brake, forwardSpeed);
    float lateral = -sideSpeed * carried / dt * _settings.sideSlipResponse;

    const float maxForward = _settings.forwardGrip * load;
    const float maxSide = _settings.sidewaysGrip * load;
    drive = std::clamp(drive, -maxForward, maxForward);
    lateral = std::clamp(lateral, -maxSide, maxSide);
    // One contact patch: what drive or braking uses of the grip is not there to hold the side,
    // or a front-driven car under power turns on its nose and spins.
    const float used =
        std::hypot(maxForward > 0.0f ? drive / maxForward : 0.0f, maxSide > 0.0f ? lateral / maxSide : 0.0f);
    if (used > 1.0f) {
        drive /= used;
        lateral /= used;
    }

    // Pushing at the height of the centre of mass keeps hard turns from rolling the car over.
    const glm::vec3 at = point + up * glm::dot(centre - point, up);
    body.AddForceAtPosition(forward * drive + side * lateral, at);
}

void WheelCollider::GetWorldPose(glm::vec3& position, glm::quat& rotation) const {
    const Transform& mount = GetTransform();
    position = mount.Position() - mount.Up() * _suspensionLength;
    rotation = mount.Rotation() * AngleAxis(_steerAngle, kUp) * AngleAxis(_spinDegrees, kRight);
}

}  // namespace engine
