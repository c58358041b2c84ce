#pragma once

#include "Plugins/App/Characters/IHittable.h"

#include <glm/vec3.hpp>

namespace game {

class ITarget : public IHittable {
public:
    // The point to aim at.
    virtual glm::vec3 WorldPosition() const = 0;
    // Priority for the aiming aid.
    virtual float Weight() const = 0;
};

}  // namespace game
