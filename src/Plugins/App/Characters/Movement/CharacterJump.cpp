/*
 * Launches a body upwards by overwriting its vertical velocity, once a ray finds ground and the
 * cooldown that Update counts down has run out. Gravity and the raycast come from the world's
 * physics, looked up on each call.
 */
#include "Plugins/App/Characters/Movement/CharacterJump.h"

#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

#include <cmath>

namespace game {
namespace {

const engine::PhysicsWorld& PhysicsOf(const engine::World& world) {
    const engine::PhysicsWorld* physics = engine::PhysicsWorld::Find(world);
    if (physics == nullptr) throw engine::InvalidOperationException("A jump needs the world's physics.");
    return *physics;
}

}  // namespace

void CharacterJump::Awake() {
    ValidationExtensions::Require(this, _rigidbody);
    // Called only for its throw: a world without physics fails here rather than at the first jump.
    PhysicsOf(GetWorld());
}

void CharacterJump::Update() {
    // May go below 0: only "at most 0" matters.
    _cooldownTimeRemaining -= GetWorld().GetTime().DeltaTime();
}

float CharacterJump::G() const {
    return std::fabs(PhysicsOf(GetWorld()).Gravity().y);
}

// From v² = 2gh: with gravity 9.81 and height 1 it gives about 4.43 m/s.
float CharacterJump::JumpSpeed() const {
    return std::sqrt(2.0f * G() * _settings.height);
}

glm::vec3 CharacterJump::RayOrigin() const {
    return GetTransform().Position() + _settings.originOffset;
}

bool CharacterJump::IsGrounded() const {
    engine::RaycastHit hit;
    return PhysicsOf(GetWorld())
        .Raycast(RayOrigin(), -engine::kUp, hit, _settings.maxDistanceToGround, _settings.groundMask);
}

bool CharacterJump::Can() const {
    return _cooldownTimeRemaining <= 0.0f && IsGrounded();
}

void CharacterJump::TryPerform() {
    if (!Enabled() || !Can()) return;
    _cooldownTimeRemaining = _settings.cooldown;
    glm::vec3 velocity = _rigidbody->Velocity();
    // Replaced, not added to, so a fall or rise already under way does not change the jump height.
    velocity.y = JumpSpeed();
    _rigidbody->SetVelocity(velocity);
    _performed.Raise(*this);
}

}  // namespace game
