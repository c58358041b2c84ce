#pragma once

#include "Plugins/App/Characters/Revive/IRevivalHandler.h"

#include "Engine/Core/Behaviour.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class PhysicsWorld;
}

namespace game {

// Moves a revived character out of whatever stands where he died (a car parked on his body, a
// wall he fell against): the nearest free spot on rings around him, or up when there is none.
class RevivalHandler_Obstruction : public engine::Behaviour, public IRevivalHandler {
public:
    struct Settings {
        std::uint32_t obstructionMask = 0;
        float radius = 1.0f;
        std::vector<float> radiiToCheck{0.5f, 1.0f};
        glm::vec3 fallbackOffset{0.0f, 1.0f, 0.0f};
    };

    explicit RevivalHandler_Obstruction(Settings settings) : _settings(std::move(settings)) {}

    void OnPreRevive() override {}
    void OnPostRevive() override;

    // Whether the way from origin to position, with the probe's radius, meets an obstacle; equal
    // points test whether the probe at that point overlaps one.
    bool ObstructedAt(glm::vec3 origin, glm::vec3 position) const;

protected:
    void Awake() override;

private:
    Settings _settings;
    engine::Transform* _transform = nullptr;
    engine::PhysicsWorld* _physics = nullptr;
};

}  // namespace game
