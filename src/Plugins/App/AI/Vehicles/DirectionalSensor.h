#pragma once

#include "Plugins/App/AI/Vehicles/CarObstacleSensor.h"

#include "Engine/Math/Vector.h"
#include "Engine/Physics/PhysicsTypes.h"

#include <glm/vec3.hpp>

#include <array>

namespace game {

// A ray from a point of the driven car along a direction of the car, meeting anything solid.
class DirectionalSensor final : public CarObstacleSensor {
public:
    static constexpr int kCapacity = 8;

    struct Settings {
        float maxDistance = 1.0f;
        glm::vec3 originOffset{0.0f};
        glm::vec3 localDirection = engine::kForward;
        bool ignoreDanger = true;
    };

    DirectionalSensor() : DirectionalSensor(Settings()) {}
    explicit DirectionalSensor(const Settings& settings)
        : CarObstacleSensor(settings.ignoreDanger), _settings(settings) {}

    bool Hit() override;

private:
    Settings _settings;
    std::array<engine::RaycastHit, kCapacity> _results{};
};

}  // namespace game
