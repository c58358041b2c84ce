/*
 * Finds the wheel collider once in Awake, then copies its world pose onto the visible wheel
 * whenever UpdateVisuals is called.
 */
#include "Plugins/App/Vehicles/Wheel.h"

#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/WheelCollider.h"

namespace game {

void Wheel::Awake() {
    ValidationExtensions::RequireInChildren(this, _collider);
}

void Wheel::UpdateVisuals() const {
    // The visible wheel is optional; with one set, Awake must have run first, since _collider is
    // null until then.
    if (_rotatingVisuals == nullptr) return;
    glm::vec3 position;
    glm::quat rotation;
    _collider->GetWorldPose(position, rotation);
    _rotatingVisuals->SetPositionAndRotation(position, rotation * _rotationOffset);
}

}  // namespace game
