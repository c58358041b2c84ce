/*
 * Rebuilds a rotation from its pitch and yaw alone, in LateUpdate so that turns made during Update
 * are already included.
 */
#include "Plugins/App/Controls/ForceZRotationOff.h"

#include "Engine/Core/Transform.h"
#include "Engine/Math/Rotation.h"

namespace game {

glm::quat WithoutRoll(glm::quat rotation) {
    const glm::vec3 angles = engine::EulerAngles(rotation);
    return engine::Euler(angles.x, angles.y, 0.0f);
}

void ForceZRotationOff::LateUpdate() {
    GetTransform().SetRotation(WithoutRoll(GetTransform().Rotation()));
}

}  // namespace game
