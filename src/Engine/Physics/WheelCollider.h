#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Physics/Physics.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

class Rigidbody;

// A wheel of a raycast vehicle: a ray from the wheel's object down along its up axis finds the
// ground, a spring and damper push the body up there, and the tyre adds drive, brake and side
// grip at that point, limited by the load on the wheel. The ray skips the wheel's own body,
// triggers and layers outside the mask. It simulates only while enabled and active, so a pooled
// car leaves the simulation with its object. The wheel's object marks the top of the suspension;
// forward is its +Z with the steer angle applied about its up axis.
class WheelCollider final : public Behaviour {
public:
    struct Settings {
        float radius = 0.35f;
        float suspensionDistance = 0.3f;  // travel from full extension to full compression
        float spring = 35000.0f;          // force per unit of compression
        float damper = 4500.0f;           // force per unit of compression speed
        float forwardGrip = 1.2f;         // friction coefficient along the tyre
        float sidewaysGrip = 1.2f;        // friction coefficient across the tyre
        float sideSlipResponse = 0.5f;    // share of the side slip removed per step when grip allows
        std::uint32_t layerMask = Physics::kAllLayers;
    };

    WheelCollider() = default;
    explicit WheelCollider(const Settings& settings) : _settings(settings) {}

    const Settings& GetSettings() const { return _settings; }

    // Positive drives forward, negative backward; newton metres.
    float MotorTorque() const { return _motorTorque; }
    void SetMotorTorque(float torque) { _motorTorque = torque; }
    // 0 or more; never pushes the car, only holds it.
    float BrakeTorque() const { return _brakeTorque; }
    void SetBrakeTorque(float torque);
    // Degrees about the wheel's up axis, positive to the right.
    float SteerAngle() const { return _steerAngle; }
    void SetSteerAngle(float degrees) { _steerAngle = degrees; }

    bool IsGrounded() const { return _grounded; }
    // The load the spring carries this step, in newtons.
    float SuspensionForce() const { return _suspensionForce; }
    // The visible wheel: centre lowered by the suspension, turned by steering and spin.
    void GetWorldPose(glm::vec3& position, glm::quat& rotation) const;

    // Straight ahead, suspension fully out, no spin (pool reuse).
    void ResetState();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void ApplyTyre(Rigidbody& body, const glm::vec3& point, const glm::vec3& normal,
                   const glm::quat& mountRotation, float load, float dt);

    Settings _settings;
    Rigidbody* _body = nullptr;
    float _motorTorque = 0.0f;
    float _brakeTorque = 0.0f;
    float _steerAngle = 0.0f;
    bool _grounded = false;
    float _suspensionLength = 0.0f;  // from the mount to the wheel centre
    float _suspensionForce = 0.0f;
    float _spinDegrees = 0.0f;
    float _spinSpeed = 0.0f;  // degrees per second
};

}  // namespace engine
