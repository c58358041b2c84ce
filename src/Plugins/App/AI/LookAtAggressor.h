#pragma once

#include "Plugins/App/Shared/Updates/IUpdatable.h"

#include "Engine/Core/Component.h"

#include <glm/vec3.hpp>

namespace game {

class DangerMemory;

// A look-at point that goes to the live aggressor, and back to where it was placed without one.
// Driven by the character's Updater.
class LookAtAggressor : public engine::Component, public IUpdatable {
public:
    void OnUpdate() override;

protected:
    void Awake() override;

private:
    DangerMemory* _dangerMemory = nullptr;
    glm::vec3 _initialLocalPosition{0.0f};
};

}  // namespace game
