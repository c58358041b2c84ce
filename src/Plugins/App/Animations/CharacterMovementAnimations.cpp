/*
 * Turns the body's relative velocity into animator parameters on every update and fires the jump
 * trigger when a jump is performed. The eased velocity is not kept here: the animator's own two
 * speed floats hold it between updates.
 */
#include "Plugins/App/Animations/CharacterMovementAnimations.h"

#include "Plugins/App/Animations/CharacterAnimatorIds.h"
#include "Plugins/App/Animations/CharacterLookup.h"
#include "Plugins/App/Characters/Movement/CharacterJump.h"
#include "Plugins/App/Movement/IMovement.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/World.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace game {

void CharacterMovementAnimations::Awake() {
    CharacterLookup::RequireUnder(this, _movement);
    ValidationExtensions::RequireInParent(this, _characterJump);
    CharacterLookup::RequireUnder(this, _animator);
}

void CharacterMovementAnimations::OnEnable() {
    _jumped = _characterJump->Performed().Subscribe(
        [this](CharacterJump&) { _animator->SetTrigger(animator_ids::Jumped); }, this);
}

void CharacterMovementAnimations::OnDisable() {
    _characterJump->Performed().Unsubscribe(_jumped);
}

void CharacterMovementAnimations::OnUpdate() {
    const glm::vec3 velocity = _movement->RelativeVelocity();
    // Height is dropped; the body's z becomes the animator's SpeedY.
    const glm::vec2 target{velocity.x, velocity.z};
    glm::vec2 current{_animator->GetFloat(animator_ids::SpeedX), _animator->GetFloat(animator_ids::SpeedY)};
    const glm::vec2 toTarget = target - current;
    const float reach = _animationAcceleration * GetWorld().GetTime().DeltaTime();
    const float distance = glm::length(toTarget);
    // With reach 0.5, going from (0, 0) to (3, 4) has distance 5 and steps to (0.3, 0.4). Taking
    // the target within reach prevents overshoot and also a division by zero at distance 0.
    current = distance <= reach ? target : current + toTarget * (reach / distance);

    _animator->SetFloat(animator_ids::SpeedX, current.x);
    _animator->SetFloat(animator_ids::SpeedY, current.y);
    const float speed = glm::length(current);
    // At rest the playback speed is 1, since 0 would be passed on as a stopped clip.
    _animator->SetFloat(animator_ids::RunAnimationSpeed, speed == 0.0f ? 1.0f : speed);
}

}  // namespace game
