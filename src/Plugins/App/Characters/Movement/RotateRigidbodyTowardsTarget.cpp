#include "Plugins/App/Characters/Movement/RotateRigidbodyTowardsTarget.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Movement/ITargetRotationLock.h"
#include "Plugins/App/Shared/VectorExt.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Physics/Rigidbody.h"

#include <algorithm>

namespace game {

void RotateRigidbodyTowardsTarget::Awake() {
    ValidationExtensions::RequireInParent(this, _character);
    ValidationExtensions::Require(_character, _rigidbody);
    GetGameObject().GetComponentsInChildren(_locks);
}

bool RotateRigidbodyTowardsTarget::TooClose() const {
    const glm::vec3 offset = _lookAt->Position() - _rigidbody->GetTransform().Position();
    return engine::Approximately(glm::dot(offset, offset), 0.0f);
}

bool RotateRigidbodyTowardsTarget::ShouldRotate() const {
    if (!_lookAt || TooClose()) return false;
    if (!_character->Enabled() || !_character->IsAlive()) return false;
    return std::none_of(_locks.begin(), _locks.end(),
                        [](const ITargetRotationLock* lock) { return lock->IsActive(); });
}

void RotateRigidbodyTowardsTarget::FixedUpdate() {
    if (!ShouldRotate()) return;
    // The transform, not the body: code that placed the person since the last step (a spawn
    // point, getting out of a car) has not reached the body yet, and turning from the body's old
    // pose would undo the new heading.
    const engine::Transform& body = _rigidbody->GetTransform();
    const glm::vec3 look = VectorExt::ToDirectionWithoutY(_lookAt->Position() - body.Position());
    // Straight above or below there is no way to face: keep the current heading this step.
    if (look == glm::vec3(0.0f)) return;

    const glm::quat current = body.Rotation();
    const glm::quat target = engine::LookRotation(look, engine::kUp, current);
    const float angle = engine::Angle(current, target);
    const float speed = _angularSpeedByAngularDistance.Evaluate(angle);
    const float dt = GetWorld().GetTime().FixedDeltaTime();
    _rigidbody->MoveRotation(engine::RotateTowards(current, target, speed * dt));
}

}  // namespace game
