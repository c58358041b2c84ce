#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Physics/PhysicsTypes.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Collider;
class PhysicsWorld;

namespace detail {
struct BodyState;
}  // namespace detail

// A simulated body made of the colliders on its object and on descendants without a body of
// their own. Kinematic bodies keep their mass and inertia and follow their transform (also
// when re-parented); dynamic bodies write their pose back to it after each step. Angular
// velocities are in degrees per second. Drag is per second: each step multiplies the velocity by
// 1 / (1 + drag * dt). The centre of mass is the object's origin unless set.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    // Diagonal inertia about the centre of mass, from the colliders and the mass.
    glm::vec3 InertiaTensor() const;

    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& degreesPerSecond);
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    // Surface of the whole body, 0..1 each. Friction multiplies with the other
    // surface's (so 0 slides on anything: characters that set their own speed);
    // bounciness is the larger of the two.
    float Friction() const { return _friction; }
    void SetFriction(float friction);
    float Bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);

    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    // Smoothing of a dynamic body's transform between physics steps, so that frames that fall
    // between steps show it moving evenly: Interpolate blends the last two step poses (a step
    // behind), Extrapolate runs the last step's motion on. Code in the physics steps always sees
    // the simulated pose; moving the transform by code still moves the body. The simulation itself
    // ignores the setting.
    RigidbodyInterpolation Interpolation() const { return _interpolation; }
    // Turning smoothing off, or the body kinematic, leaves it where it is drawn.
    void SetInterpolation(RigidbodyInterpolation interpolation);

    // In the object's local space.
    const glm::vec3& CenterOfMass() const { return _centerOfMass; }
    void SetCenterOfMass(const glm::vec3& localPoint);
    void ResetCenterOfMass() { SetCenterOfMass(glm::vec3(0.0f)); }
    glm::vec3 WorldCenterOfMass() const;

    // Pose of the body's object as the simulation has it.
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    // Applied at the next step: a kinematic body is driven there (pushing what it meets), a
    // dynamic one is moved there.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                            ForceMode mode = ForceMode::Force);
    // Pushes the centre of mass away from position, scaled by 1 - distance / radius (nothing at
    // radius or beyond; a radius of 0 gives the full force at any distance); upwardsModifier
    // lowers the point the push seems to come from, so bodies are lifted.
    void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider;
    friend class PhysicsWorld;

    void Register();
    // Takes over the colliders that belong to this body now.
    void AdoptColliders();
    void SyncPose();
    void WriteBackPose();
    // Between steps: the transform shows the smoothed pose; before the next frame's steps it
    // goes back to the simulated one wherever code left it alone.
    void ShowSmoothedPose(float stepFraction);
    void RestoreSimulatedPose();
    // The smoothed pose on the transform becomes the pose code gave it.
    void KeepShownPose();
    void ApplySettings();
    void ApplyDamping();
    bool InSimulation() const;

    PhysicsWorld* _physics = nullptr;
    std::unique_ptr<detail::BodyState> _state;
    bool _detaching = false;  // colliders must look past this body

    float _mass = 1.0f;
    bool _isKinematic = false;
    bool _useGravity = true;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    float _friction = 0.5f;
    float _bounciness = 0.0f;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    RigidbodyInterpolation _interpolation = RigidbodyInterpolation::None;
    glm::vec3 _centerOfMass{0.0f};
    glm::vec3 _pendingVelocity{0.0f};
    glm::vec3 _pendingAngularVelocity{0.0f};
    std::optional<glm::vec3> _movePosition;
    std::optional<glm::quat> _moveRotation;
    glm::vec3 _lastPosition{0.0f};
    glm::quat _lastRotation{1, 0, 0, 0};
    glm::vec3 _previousPosition{0.0f};  // before the last step, for smoothing
    glm::quat _previousRotation{1, 0, 0, 0};
    // What the smoothing put on the transform, each part only when it did.
    std::optional<glm::vec3> _shownPosition;
    std::optional<glm::quat> _shownRotation;
    std::vector<Collider*> _scratch;
};

}  // namespace engine
