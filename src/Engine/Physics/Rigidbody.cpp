/*
 * Holds a body's settings and motion and mirrors them into a Bullet body once there is one.
 * Setters store their value and pass it on only when _state exists; the first Register creates the
 * state and applies what was stored before. In a fixed step SyncPose, the simulation and
 * WriteBackPose follow each other, with _lastPosition and _lastRotation as the pose that transform
 * and body last agreed on. Between steps ShowSmoothedPose may put a blended pose into the
 * transform, and RestoreSimulatedPose has to take it out before the next SyncPose. Disabling keeps
 * the state; OnDestroy drops it.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Internal/PhysicsWorldImpl.h"
#include "Engine/Physics/Internal/Poses.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

// Bullet scales velocity by (1 - damping)^dt each step; this damping gives 1 / (1 + drag dt).
float BulletDamping(float drag, float dt) {
    // With drag 2 and dt 0.02 the damping is 1 - 1.04^-50, about 0.859. Bullet then scales by
    // 0.141^0.02, about 0.962, which is 1 / 1.04. The result fits only the step length it was
    // computed for.
    return 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt);
}

// Callers check before they clamp, because std::max and std::clamp do not reliably remove a NaN.
void CheckFinite(float value, const char* param) {
    if (!std::isfinite(value))
        throw ArgumentOutOfRangeException(param, "The value must be finite.", std::to_string(value));
}

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

// A state alone is not enough: a disabled body keeps its state but is out of the world.
bool Rigidbody::InSimulation() const {
    return _state && _state->inWorld;
}

void Rigidbody::SetMass(float mass) {
    if (!(mass > 0) || !std::isfinite(mass))
        throw ArgumentOutOfRangeException("mass", "Mass must be a positive number.", std::to_string(mass));
    _mass = mass;
    if (_state) _physics->Impl().scene.SetMass(*_state, mass);
}

// Zero until the body is first enabled, because the value lives in the state.
glm::vec3 Rigidbody::InertiaTensor() const {
    return _state ? detail::ToGlm(_state->inertia) : glm::vec3(0.0f);
}

// The pose on screen becomes the real one when a body turns kinematic: with the shown pose
// forgotten, nothing restores the simulated one, and the next SyncPose moves the body to where the
// transform is.
void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic) KeepShownPose();
    _isKinematic = kinematic;
    if (_state) _physics->Impl().scene.SetKinematic(*_state, kinematic);
}

// Switching smoothing off keeps the displayed pose for the same reason, so the object does not
// jump back to its last simulated position.
void Rigidbody::SetInterpolation(RigidbodyInterpolation interpolation) {
    if (interpolation == RigidbodyInterpolation::None) KeepShownPose();
    _interpolation = interpolation;
}

// Clears only the record of what was shown and leaves the transform alone. RestoreSimulatedPose
// then finds nothing to undo, so whatever the transform holds counts as its real pose.
void Rigidbody::KeepShownPose() {
    _shownPosition.reset();
    _shownRotation.reset();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    if (_state) ApplySettings();
}

glm::vec3 Rigidbody::Velocity() const {
    return _state ? detail::ToGlm(_state->body->getLinearVelocity()) : _pendingVelocity;
}

// The stored copy serves until the Bullet body exists; after that the getter reads the body, whose
// velocity changes with every step. A zero velocity does not wake a sleeping body, while any other
// must, or it would have no effect until something else woke it.
void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    _pendingVelocity = velocity;
    if (!_state) return;
    _state->body->setLinearVelocity(detail::ToBt(velocity));
    if (velocity != glm::vec3(0.0f)) _state->body->activate(true);
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return _state ? glm::degrees(detail::ToGlm(_state->body->getAngularVelocity())) : _pendingAngularVelocity;
}

// Degrees per second outside, radians per second in Bullet: 180 is passed on as about 3.14.
void Rigidbody::SetAngularVelocity(const glm::vec3& degreesPerSecond) {
    _pendingAngularVelocity = degreesPerSecond;
    if (!_state) return;
    _state->body->setAngularVelocity(detail::ToBt(glm::radians(degreesPerSecond)));
    if (degreesPerSecond != glm::vec3(0.0f)) _state->body->activate(true);
}

void Rigidbody::SetDrag(float drag) {
    CheckFinite(drag, "drag");
    _drag = std::max(0.0f, drag);
    if (_state) ApplyDamping();
}

void Rigidbody::SetAngularDrag(float drag) {
    CheckFinite(drag, "angularDrag");
    _angularDrag = std::max(0.0f, drag);
    if (_state) ApplyDamping();
}

void Rigidbody::SetFriction(float friction) {
    CheckFinite(friction, "friction");
    _friction = std::clamp(friction, 0.0f, 1.0f);
    if (_state) ApplySettings();
}

void Rigidbody::SetBounciness(float bounciness) {
    CheckFinite(bounciness, "bounciness");
    _bounciness = std::clamp(bounciness, 0.0f, 1.0f);
    if (_state) ApplySettings();
}

// Needs _state. Both drags are turned into damping for the world's fixed step length.
void Rigidbody::ApplyDamping() {
    const float dt = GetWorld().Options().fixedDeltaTime;
    _state->body->setDamping(BulletDamping(_drag, dt), BulletDamping(_angularDrag, dt));
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    if (_state) ApplySettings();
}

void Rigidbody::SetCenterOfMass(const glm::vec3& localPoint) {
    _centerOfMass = localPoint;
    if (_state) _physics->Impl().scene.SetCenterOfMass(*_state, detail::ToBt(localPoint));
}

// Bullet places a body's origin at its centre of mass, so this reads it directly, while Position
// goes through BodyPose to get the pose of the object itself. Outside the simulation the transform
// is the only source for either.
glm::vec3 Rigidbody::WorldCenterOfMass() const {
    if (!InSimulation()) return GetTransform().TransformPoint(_centerOfMass);
    return detail::ToGlm(_state->body->getCenterOfMassPosition());
}

glm::vec3 Rigidbody::Position() const {
    if (!InSimulation()) return GetTransform().Position();
    return detail::ToGlm(_physics->Impl().scene.BodyPose(*_state).getOrigin());
}

glm::quat Rigidbody::Rotation() const {
    if (!InSimulation()) return GetTransform().Rotation();
    return detail::ToGlm(_physics->Impl().scene.BodyPose(*_state).getRotation());
}

// Only stores the target. The next SyncPose uses it in place of the transform's position and
// WriteBackPose clears it, so of several calls before a step the last one wins.
void Rigidbody::MovePosition(const glm::vec3& position) {
    _movePosition = position;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    _moveRotation = rotation;
}

// Dropped, not queued, when the body is disabled or kinematic. Bullet gathers forces and applies
// them over the coming step, while an impulse changes the velocity at once.
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!InSimulation() || _isKinematic) return;
    btRigidBody& body = *_state->body;
    const btVector3 f = detail::ToBt(force);
    body.activate(true);
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by the mass, so multiplying first cancels it: an acceleration of 3 on
            // a mass of 4 becomes a force of 12, which gives 3 again. VelocityChange does the same
            // with an impulse.
            body.applyCentralForce(f * _mass);
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            body.applyCentralImpulse(f * _mass);
            break;
    }
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
    if (!InSimulation() || _isKinematic) return;
    btRigidBody& body = *_state->body;
    const btVector3 f = detail::ToBt(force);
    // Bullet expects the point relative to the centre of mass, in world axes. The further the
    // force's line passes from that centre, the more spin it adds; a zero arm gives a plain push.
    const btVector3 arm = detail::ToBt(position) - body.getCenterOfMassPosition();
    body.activate(true);
    switch (mode) {
        case ForceMode::Force:
            body.applyForce(f, arm);
            break;
        case ForceMode::Acceleration:
            body.applyForce(f * _mass, arm);
            break;
        case ForceMode::Impulse:
            body.applyImpulse(f, arm);
            break;
        case ForceMode::VelocityChange:
            body.applyImpulse(f * _mass, arm);
            break;
    }
}

// Pushes at the centre of mass, so a blast moves the body without spinning it. A radius of zero or
// less means no limit and full force at any distance.
void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!InSimulation() || _isKinematic) return;
    const glm::vec3 center = WorldCenterOfMass();
    const float distance = glm::length(center - position);
    if (radius > 0 && distance >= radius) return;
    // Falls off in a straight line: with radius 10 and distance 4 the factor is 0.6, so a force of
    // 500 pushes with 300.
    const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    // Lowering the apparent source tilts the push upwards, while the falloff still uses the real
    // position. For a body 3 to the side at the same height, a modifier of 4 gives the direction
    // (0.6, 0.8) sideways and up.
    const glm::vec3 apparent = position - glm::vec3(0.0f, upwardsModifier, 0.0f);
    const glm::vec3 away = center - apparent;
    const float length = glm::length(away);
    // A body right at the apparent source has no direction to be pushed in, and dividing by its
    // length would give NaN, so it goes straight up.
    const glm::vec3 direction = length > 1e-5f ? away / length : glm::vec3(0, 1, 0);
    AddForce(direction * (force * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
    return InSimulation() && _state->body->getActivationState() == ISLAND_SLEEPING;
}

// The velocities are cleared first, otherwise the body would carry on with its old motion when it
// wakes.
void Rigidbody::Sleep() {
    if (!InSimulation() || _isKinematic) return;
    _state->body->setLinearVelocity(btVector3(0, 0, 0));
    _state->body->setAngularVelocity(btVector3(0, 0, 0));
    _state->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (InSimulation()) _state->body->activate(true);
}

// Writes the stored settings to the Bullet body and may be repeated at will. It needs both _state
// and _physics, so setters call it only once the state exists.
void Rigidbody::ApplySettings() {
    btRigidBody& body = *_state->body;
    ApplyDamping();
    body.setFriction(_friction);
    body.setRestitution(_bounciness);
    // A factor of 0 blocks an axis and 1 leaves it free: with only FreezePositionY set, the linear
    // factor is (1, 0, 1).
    auto factor = [this](RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
        return btVector3(HasFlag(_constraints, x) ? 0.0f : 1.0f, HasFlag(_constraints, y) ? 0.0f : 1.0f,
                         HasFlag(_constraints, z) ? 0.0f : 1.0f);
    };
    body.setLinearFactor(factor(RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                                RigidbodyConstraints::FreezePositionZ));
    body.setAngularFactor(factor(RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                                 RigidbodyConstraints::FreezeRotationZ));
    if (_useGravity) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(_physics->Impl().scene.World().getGravity());
    } else {
        // Zero gravity alone would not last, since Bullet gives bodies the world's gravity when
        // they are added to it or when it changes. The flag keeps it from doing so.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
}

void Rigidbody::OnEnable() {
    Register();
}

// Brings the body into the simulation. The Bullet state is created the first time and reused
// afterwards, so allBodies gets the component once, while bodies gets it on each enable and loses
// it in OnDisable.
void Rigidbody::Register() {
    _physics = PhysicsWorld::Find(GetWorld());
    if (!_physics) throw InvalidOperationException("Rigidbodies need a PhysicsWorld in their world.");
    auto& impl = _physics->Impl();
    const bool created = !_state;
    if (created) {
        _state = impl.scene.CreateBody(this, _mass, _isKinematic);
        impl.allBodies.push_back(this);
        _state->centerOfMass = detail::ToBt(_centerOfMass);
        ApplySettings();
    }
    detail::ReadWorldPose(GetTransform(), _lastPosition, _lastRotation);
    // Previous and last pose start out equal, so smoothing does not sweep in from where the body
    // was before it was disabled.
    _previousPosition = _lastPosition;
    _previousRotation = _lastRotation;
    KeepShownPose();
    impl.scene.EnableBody(*_state, detail::MakePose(_lastPosition, _lastRotation));
    // Velocities set before the first enable are handed over once. Later enables leave the Bullet
    // body's velocity as it is, since the stored one may be long out of date.
    if (created) {
        _state->body->setLinearVelocity(detail::ToBt(_pendingVelocity));
        _state->body->setAngularVelocity(detail::ToBt(glm::radians(_pendingAngularVelocity)));
    }
    impl.bodies.push_back(this);
    AdoptColliders();
    // Sends what enabling and adopting may have queued. When this runs inside a callback, the
    // delivery loop already under way sends it instead.
    impl.DispatchPending();
}

// Takes over colliders that entered the simulation before this body did. Those not in the world
// are skipped, as are those already attached here and those for which FindBody names another body.
void Rigidbody::AdoptColliders() {
    GetGameObject().GetComponentsInChildren<Collider>(_scratch);
    for (Collider* collider : _scratch) {
        const bool registered = collider->_state && collider->_state->inWorld;
        if (registered && collider->_state->body != _state.get() && collider->FindBody() == this)
            collider->Reattach();
    }
}

void Rigidbody::OnDisable() {
    // Nothing to undo if the body was never registered or its PhysicsWorld is already gone.
    if (!_physics || !_state) return;
    auto& impl = _physics->Impl();
    std::erase(impl.bodies, this);
    // Still active: the component itself is going, its colliders move to another body or become static.
    const bool componentGoing = GetGameObject().ActiveInHierarchy();
    _detaching = componentGoing;
    impl.scene.DisableBody(*_state);
    if (componentGoing) {
        // Solid colliders and triggers are copied into _scratch first, because reattaching moves
        // them away from this body and would change the lists during the walk.
        _scratch.clear();
        for (const detail::ColliderState* child : _state->children) _scratch.push_back(child->owner);
        for (const detail::ColliderState* trigger : _state->triggers) _scratch.push_back(trigger->owner);
        for (Collider* collider : _scratch) collider->Reattach();
    }
    impl.DispatchPending();
}

// Expects OnDisable to have taken the body out of the simulation, since the Bullet state is freed
// here.
void Rigidbody::OnDestroy() {
    if (_physics) std::erase(_physics->Impl().allBodies, this);
    _state.reset();
    _physics = nullptr;
}

// Carries moves made since the last step into the simulation. A target from MovePosition or
// MoveRotation wins over the transform, each for its own half, so a body can be moved by one and
// turned by the other.
void Rigidbody::SyncPose() {
    const Transform& transform = GetTransform();
    glm::vec3 position;
    glm::quat rotation;
    detail::ReadWorldPose(transform, position, rotation);
    if (_movePosition) position = *_movePosition;
    if (_moveRotation) rotation = *_moveRotation;
    // An exact comparison works because the last pose was itself read back from this transform. An
    // untouched body is left alone, which spares it a needless teleport.
    if (position == _lastPosition && rotation == _lastRotation) return;
    _physics->Impl().scene.SetBodyPose(*_state, detail::MakePose(position, rotation));
    _lastPosition = position;
    _lastRotation = rotation;
}

// Takes the result of the step over into the transform. The pose from before the step moves to the
// previous pose first, so the two are the ends that ShowSmoothedPose blends between; for a
// sleeping body they end up equal and it stands still.
void Rigidbody::WriteBackPose() {
    if (!InSimulation()) return;
    _previousPosition = _lastPosition;
    _previousRotation = _lastRotation;
    Transform& transform = GetTransform();
    const bool moved = _movePosition || _moveRotation;
    _movePosition.reset();
    _moveRotation.reset();
    // The simulation does not move a kinematic body, so its transform is written only when a move
    // target was given; otherwise the transform was the source of the pose.
    if (_isKinematic) {
        if (moved) transform.SetPositionAndRotation(_lastPosition, _lastRotation);
    } else {
        if (!_state->body->isActive()) return;  // asleep: nothing moved
        const btTransform pose = _physics->Impl().scene.BodyPose(*_state);
        transform.SetPositionAndRotation(detail::ToGlm(pose.getOrigin()), detail::ToGlm(pose.getRotation()));
    }
    // What the transform answers now is what the next step compares against.
    detail::ReadWorldPose(transform, _lastPosition, _lastRotation);
}

// Puts a display pose into the transform until the next frame begins. Kinematic bodies are left
// out, as they stand where game code put them.
void Rigidbody::ShowSmoothedPose(float stepFraction) {
    if (_interpolation == RigidbodyInterpolation::None || _isKinematic || !InSimulation()) return;
    // Moving from 2 to 3 with a fraction of 0.25, Interpolate shows 2.25, one step behind, and
    // Extrapolate shows 3.25, a guess ahead that can overshoot when the body stops suddenly.
    const float t =
        _interpolation == RigidbodyInterpolation::Interpolate ? stepFraction : 1.0f + stepFraction;
    Transform& transform = GetTransform();
    glm::vec3 position;
    glm::quat rotation;
    detail::ReadWorldPose(transform, position, rotation);
    // What code moved since the last step stays put until the next step takes it over.
    const bool smoothPosition = position == _lastPosition;
    const bool smoothRotation = rotation == _lastRotation;
    if (smoothPosition) position = glm::mix(_previousPosition, _lastPosition, t);
    if (smoothRotation) rotation = glm::slerp(_previousRotation, _lastRotation, t);
    transform.SetPositionAndRotation(position, rotation);
    // Read back rather than kept as computed: under a parent the round trip is not exact.
    detail::ReadWorldPose(transform, position, rotation);
    // Recorded only for the half that was smoothed, so a position or rotation set by code is not
    // undone at the next frame's start.
    if (smoothPosition) _shownPosition = position;
    if (smoothRotation) _shownRotation = rotation;
}

// Undoes ShowSmoothedPose where the transform still holds exactly what was shown. Anything else
// was changed by code since then; it stays, and the next SyncPose carries it to the body.
void Rigidbody::RestoreSimulatedPose() {
    if (!_shownPosition && !_shownRotation) return;
    Transform& transform = GetTransform();
    glm::vec3 position;
    glm::quat rotation;
    detail::ReadWorldPose(transform, position, rotation);
    // Position and rotation apart: code that only turns the body each frame keeps its turn.
    if (position == _shownPosition) position = _lastPosition;
    // An empty record never equals a value, so a half that was not smoothed keeps what the
    // transform has.
    if (rotation == _shownRotation) rotation = _lastRotation;
    KeepShownPose();
    transform.SetPositionAndRotation(position, rotation);
}

}  // namespace engine
