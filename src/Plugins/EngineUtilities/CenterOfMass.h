#pragma once

#include "Engine/Core/Behaviour.h"

#include <glm/vec3.hpp>

namespace game {

// Moves the rigid body's centre of mass on the same object to a designer-set local point
// (cars sit lower this way).
class CenterOfMass : public engine::Behaviour {
public:
    explicit CenterOfMass(const glm::vec3& position = glm::vec3(0.0f)) : _position(position) {}
    const glm::vec3& Position() const { return _position; }

protected:
    void Awake() override;

private:
    glm::vec3 _position;
};

}  // namespace game
