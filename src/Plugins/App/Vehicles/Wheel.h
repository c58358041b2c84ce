#pragma once

#include "Engine/Core/Component.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
class Transform;
class WheelCollider;
}  // namespace engine

namespace game {

// A wheel of a car: its collider (on this object or below) and the visible wheel that follows it.
class Wheel : public engine::Component {
public:
    // rotationOffset corrects the model's orientation, applied in the wheel's own frame.
    explicit Wheel(engine::Transform* rotatingVisuals = nullptr,
                   glm::quat rotationOffset = glm::quat(1, 0, 0, 0))
        : _rotatingVisuals(rotatingVisuals), _rotationOffset(rotationOffset) {}

    engine::Transform* RotatingVisuals() const { return _rotatingVisuals; }
    const glm::quat& RotationOffset() const { return _rotationOffset; }
    engine::WheelCollider& Collider() const { return *_collider; }

    // Moves the visible wheel to the collider's pose.
    void UpdateVisuals() const;

protected:
    void Awake() override;

private:
    engine::Transform* _rotatingVisuals;
    glm::quat _rotationOffset;
    engine::WheelCollider* _collider = nullptr;
};

}  // namespace game
