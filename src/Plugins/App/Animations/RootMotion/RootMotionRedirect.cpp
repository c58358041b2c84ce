/*
 * Carries the animator's root motion over to the target transform, adding the position delta and
 * turning the target's forward by the rotation delta, in steps where the conditions hold.
 */
#include "Plugins/App/Animations/RootMotion/RootMotionRedirect.h"

#include "Plugins/App/Animations/RootMotion/IRootMotionCondition.h"
#include "Plugins/App/Shared/Conditions/ConditionExt.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Rotation.h"

namespace game {

void RootMotionRedirect::Awake() {
    if (_target == nullptr) throw engine::ArgumentNullException("_target");
    ValidationExtensions::Require(this, _animator);
    // Gathered once, from this object down: a condition added after Awake is not consulted.
    GetGameObject().GetComponentsInChildren(_conditions);
}

void RootMotionRedirect::OnAnimatorMove() {
    if (!ConditionExt::AreAllMet(_conditions)) return;
    _target->SetPosition(_target->Position() + _animator->DeltaPosition());
    const glm::quat current = _target->Rotation();
    // Rebuilding the rotation from the turned forward and the up axis keeps the clip's roll out of
    // the target.
    _target->SetRotation(
        engine::LookRotation(_animator->DeltaRotation() * _target->Forward(), engine::kUp, current));
}

}  // namespace game
