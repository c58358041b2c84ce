#pragma once

#include "Engine/Core/Behaviour.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

// The same pitch and yaw with no roll.
glm::quat WithoutRoll(glm::quat rotation);

// Keeps its object's roll at zero after everything else has turned it.
class ForceZRotationOff : public engine::Behaviour {
protected:
    void LateUpdate() override;
};

}  // namespace game
