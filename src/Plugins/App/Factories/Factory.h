/*
 * Abstract base for components that make a T at a given position and rotation.
 */
#pragma once

#include "Engine/Core/Behaviour.h"
#include "Plugins/App/Factories/FactoryId.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace game::factories {

template <typename T>
class Factory : public engine::Behaviour {
public:
    const FactoryId* ID() const { return _id; }
    void SetID(const FactoryId* id) { _id = id; }

    virtual T* Create(const glm::vec3& position, const glm::quat& rotation) = 0;

private:
    // Stays null until set; a FactoryContainer lookup with a null id matches such a factory.
    const FactoryId* _id = nullptr;
};

}  // namespace game::factories
