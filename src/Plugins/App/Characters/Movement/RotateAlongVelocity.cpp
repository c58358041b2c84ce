#include "Plugins/App/Characters/Movement/RotateAlongVelocity.h"

#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Rigidbody.h"

namespace game {

void RotateAlongVelocity::Awake() {
    ValidationExtensions::RequireInParent(this, _rigidbody);
}

void RotateAlongVelocity::FixedUpdate() {
    // At rest (or moving straight up or down) there is no heading to take: keep the current one.
    const glm::quat current = _rigidbody->Rotation();
    _rigidbody->MoveRotation(engine::LookRotation(_rigidbody->Velocity(), engine::kUp, current));
}

}  // namespace game
