#pragma once

#include <glm/vec3.hpp>

namespace game {

// Something that walks a character: the player's movement or a navigation walker.
class IMovement {
public:
    virtual ~IMovement() = default;

    // Horizontal velocity in the character's own frame.
    virtual glm::vec3 RelativeVelocity() const = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace game
