/*
 * Each fixed step eases a direction toward the wished one, scales it to a velocity, adjusts it
 * along the body's own axes and hands it to the rigidbody. Sprint time is updated last, so a
 * sprint that starts or ends in this step changes the speed in the next.
 */
#include "Plugins/App/Characters/Movement/CharacterMovement.h"

#include "Plugins/App/Movement/ISprintDurationProvider.h"
#include "Plugins/App/Shared/VectorExt.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/World.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/Rigidbody.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace game {

void CharacterMovement::Awake() {
    ValidationExtensions::Require(this, _rigidbody);
    ValidationExtensions::RequireInChildren(this, _sprintDurationProvider);
}

glm::vec3 CharacterMovement::TargetDirection() const {
    return VectorExt::ToDirectionWithoutY(WorldSpaceDirection);
}

// A new sprint needs more than half the endurance left: with a maximum of 4 s, sprint time must be
// below 2 s.
float CharacterMovement::TimeThresholdToStartSprint() const {
    return 0.5f * _sprintDurationProvider->MaxDuration();
}

bool CharacterMovement::CanSprint() const {
    return _sprintTime < _sprintDurationProvider->MaxDuration();
}

glm::vec3 CharacterMovement::RelativeVelocity() const {
    glm::vec3 velocity = _rigidbody->Velocity();
    velocity.y = 0.0f;
    return glm::inverse(_rigidbody->Rotation()) * velocity;
}

void CharacterMovement::FixedUpdate() {
    const float dt = GetWorld().GetTime().FixedDeltaTime();

    _direction = engine::MoveTowards(_direction, TargetDirection(), _settings.accelerationNormalized * dt);

    glm::vec3 velocity = _direction * _settings.speed;
    velocity.y = _rigidbody->Velocity().y;  // gravity and jumps stay in charge of the height
    const glm::quat rotation = _rigidbody->Rotation();
    // Into body axes, where z is forward and x sideways, so the multipliers follow the way the
    // body faces.
    glm::vec3 local = glm::inverse(rotation) * velocity;
    if (local.z < 0.0f) {
        local.z *= _settings.backSpeedMultiplier;
    } else if (_sprinting) {
        local.z *= _settings.sprintSpeedCoefficient;
    }
    local.x *= _settings.sideSpeedMultiplier;
    _rigidbody->SetVelocity(rotation * local);

    UpdateSprintTime(dt);
}

void CharacterMovement::UpdateSprintTime(float dt) {
    // A running sprint may use the whole duration; once stopped, it restarts only below the
    // threshold, which keeps it from flickering on and off at the limit.
    const bool eligible = _sprinting || _sprintTime < TimeThresholdToStartSprint();
    if (Sprint && eligible && CanSprint()) {
        _sprinting = true;
        _sprintTime += dt;
    } else {
        _sprinting = false;
        // Rest refills endurance up to full, never beyond: walking does not bank extra sprint.
        _sprintTime = std::max(0.0f, _sprintTime - dt);
    }
}

void CharacterMovement::OnDisable() {
    // Keeps the vertical speed, so a body blocked in mid-air goes on falling.
    _rigidbody->SetVelocity({0.0f, _rigidbody->Velocity().y, 0.0f});
    _direction = glm::vec3(0.0f);
}

void CharacterMovement::Initialize() {
    _rigidbody->SetVelocity(glm::vec3(0.0f));
    _sprinting = false;
    _sprintTime = 0.0f;
    Sprint = false;
    _direction = glm::vec3(0.0f);
    WorldSpaceDirection = glm::vec3(0.0f);
}

}  // namespace game
