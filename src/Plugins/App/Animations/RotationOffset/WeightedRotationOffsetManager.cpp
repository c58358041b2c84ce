/*
 * Combines the chest offsets into one target rotation per update and moves the IK's RotationOffset
 * toward it at a limited angular speed, so a change of weight does not snap the chest.
 */
#include "Plugins/App/Animations/RotationOffset/WeightedRotationOffsetManager.h"

#include "Plugins/App/Animations/CharacterIK.h"
#include "Plugins/App/Animations/RotationOffset/IWeightedRotationOffset.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"

namespace game {

void WeightedRotationOffsetManager::Awake() {
    ValidationExtensions::RequireInParent(this, _ik);
    GetGameObject().GetComponentsInChildren(_offsets);
}

void WeightedRotationOffsetManager::OnUpdate() {
    glm::quat target = engine::kIdentityRotation;
    float sum = 0.0f;
    for (const IWeightedRotationOffset* offset : _offsets) {
        float weight = offset->Weight();
        // Weights 0.7 and 0.6 become 0.7 and 0.3, and later offsets get 0.
        if (sum + weight > 1.0f) weight = 1.0f - sum;
        target = target * engine::Slerp(engine::kIdentityRotation, offset->Offset(), weight);
        sum += weight;
    }
    // At 90 degrees per second, a 0.02 s step turns at most 1.8 degrees.
    _ik->RotationOffset =
        engine::RotateTowards(_ik->RotationOffset, target, _angularSpeed * GetWorld().GetTime().DeltaTime());
}

}  // namespace game
