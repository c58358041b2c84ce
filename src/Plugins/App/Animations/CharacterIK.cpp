/*
 * Adjusts the animated pose so the hands reach their targets and the chest faces a point. The
 * update moves the two hand weights, and the animator's IK callback passes them on with the
 * targets. The late update then turns the chest bone and shifts the left shoulder on top of the
 * animation. Locks and conditions found on the character decide what is active.
 */
#include "Plugins/App/Animations/CharacterIK.h"

#include "Plugins/App/Animations/CharacterLookup.h"
#include "Plugins/App/Animations/Conditions/ILookAtCondition.h"
#include "Plugins/App/Animations/Locks/IIKLock.h"
#include "Plugins/App/Animations/Locks/ILookAtLock.h"
#include "Plugins/App/Shared/Conditions/ConditionExt.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Math/Scalar.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game {

namespace {

// Closer than this, or this close to vertical, a direction gives no facing.
constexpr float kDegenerateSquared = 1e-8f;

void SetGoal(engine::Animator& animator, engine::AvatarIKGoal goal, float weight,
             const engine::Transform* target) {
    animator.SetIKPositionWeight(goal, weight);
    animator.SetIKRotationWeight(goal, weight);
    // The weights are written before this test, so a hand that has lost its target can still fade
    // out.
    if (target == nullptr) return;
    animator.SetIKPosition(goal, target->Position());
    animator.SetIKRotation(goal, target->Rotation());
}

}  // namespace

void CharacterIK::Awake() {
    ValidationExtensions::Require(this, _animator);
    _chest = _animator->GetBoneTransform(engine::HumanBone::Chest);
    _leftShoulder = _animator->GetBoneTransform(engine::HumanBone::LeftShoulder);
    if (_chest == nullptr || _leftShoulder == nullptr)
        throw engine::InvalidOperationException("The animator has no chest or left shoulder bone.");
}

void CharacterIK::OnEnable() {
    // Turning starts from the pose the chest has now, not from one remembered before a disable.
    _chestRotation = _chest->LocalRotation();
}

void CharacterIK::GatherOnce() {
    // Whichever update runs first fills the lists; locks and conditions added to the character
    // later are not picked up.
    if (_gathered) return;
    _gathered = true;
    const engine::GameObject& character = CharacterLookup::RequireCharacter(this).GetGameObject();
    character.GetComponentsInChildren(_lookAtLocks, true);
    character.GetComponentsInChildren(_ikLocks, true);
    character.GetComponentsInChildren(_lookAtConditions, true);
}

bool CharacterIK::IsLookAtLocked() const {
    return std::any_of(_lookAtLocks.begin(), _lookAtLocks.end(),
                       [](const ILookAtLock* lock) { return lock->IsActive(); });
}

bool CharacterIK::IsLeftHandLocked() const {
    return std::any_of(_ikLocks.begin(), _ikLocks.end(),
                       [](const IIKLock* lock) { return lock->LeftIsActive(); });
}

bool CharacterIK::IsRightHandLocked() const {
    return std::any_of(_ikLocks.begin(), _ikLocks.end(),
                       [](const IIKLock* lock) { return lock->RightIsActive(); });
}

bool CharacterIK::LookAtConditionsMet() const {
    return ConditionExt::AreAllMet(_lookAtConditions);
}

void CharacterIK::OnUpdate() {
    GatherOnce();
    // A missing target or one active lock sends the weight to 0; it fades rather than jumps.
    const float rightTarget = RightHand != nullptr && !IsRightHandLocked() ? 1.0f : 0.0f;
    const float leftTarget = LeftHand != nullptr && !IsLeftHandLocked() ? 1.0f : 0.0f;
    const float step = _settings.weightSpeed * GetWorld().GetTime().DeltaTime();
    const auto stepFor = [&](float current, float target) {
        // The factor applies only while rising: with a step of 0.1 and a factor of 2, a weight
        // gains 0.2 but loses 0.1.
        return target > current ? step * _settings.weightIncreaseSpeedFactor : step;
    };
    _rightIkWeight = engine::MoveTowards(_rightIkWeight, rightTarget, stepFor(_rightIkWeight, rightTarget));
    _leftIkWeight = engine::MoveTowards(_leftIkWeight, leftTarget, stepFor(_leftIkWeight, leftTarget));
}

void CharacterIK::OnAnimatorIK(int) {
    SetGoal(*_animator, engine::AvatarIKGoal::RightHand, _rightIkWeight, RightHand);
    SetGoal(*_animator, engine::AvatarIKGoal::LeftHand, _leftIkWeight, LeftHand);
}

bool CharacterIK::TryGetAim(glm::quat& aim) const {
    if (LookAt == nullptr) return false;
    const glm::vec3 direction = LookAt->Position() - _chest->Position();
    const float lengthSquared = glm::dot(direction, direction);
    if (lengthSquared <= kDegenerateSquared) return false;
    const glm::vec3 across = glm::cross(engine::kUp, direction);
    // The cross product's squared length is the direction's times the squared sine of its angle to
    // up. Scaling the limit by the length therefore tests the angle alone, at any distance.
    if (glm::dot(across, across) <= kDegenerateSquared * lengthSquared) return false;
    const engine::Transform* parent = _chest->Parent();
    const glm::quat world = engine::LookRotation(direction, engine::kUp);
    // The bone is set in its parent's space, so the parent's world rotation is taken out.
    aim = parent != nullptr ? glm::inverse(parent->Rotation()) * world : world;
    return true;
}

void CharacterIK::OnLateUpdate() {
    GatherOnce();
    // Neither bone is written then, and the remembered chest rotation waits unchanged.
    if (!LookAtConditionsMet()) return;

    const bool aiming = LookAtActive && !IsLookAtLocked();
    // Without aiming, the animated pose is the goal, so the chest turns back to it gradually.
    glm::quat aim = _chest->LocalRotation();
    // A reset drops the remembered turn and takes the animated pose; aiming resumes on the next
    // pass.
    if (_reset) {
        _chestRotation = aim;
        _reset = false;
    } else if (aiming && !TryGetAim(aim)) {
        // No facing toward the point this frame: hold the chest where it is.
        aim = _chestRotation;
    }
    // While aiming, a gap this large is closed at once instead of turned through.
    if (aiming && engine::Angle(aim, _chestRotation) >= _settings.minAngularDifferenceToSnap)
        _chestRotation = aim;
    // Two limits apply, and the smaller wins: with a maximum of 10 and a speed of 300, a 0.02 s
    // frame turns at most 6.
    aim = engine::RotateTowards(_chestRotation, aim, _settings.maxRotation);
    _chestRotation =
        engine::RotateTowards(_chestRotation, aim, _settings.angularSpeed * GetWorld().GetTime().DeltaTime());

    // The offset goes on the bone but not into the remembered rotation, or it would add up every
    // frame.
    _chest->SetLocalRotation(_chestRotation * RotationOffset);
    // This adds to the shoulder's current position, so it relies on the animation having rewritten
    // that position since the last pass.
    _leftShoulder->SetLocalPosition(_leftShoulder->LocalPosition() + LeftShoulderOffset);
}

}  // namespace game
