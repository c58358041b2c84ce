#pragma once

#include "Plugins/App/AI/Vehicles/CarObstacleSensor.h"

#include <glm/vec3.hpp>

#include <array>

namespace engine {
class Collider;
}

namespace game {

// A box in the driven car's space (centre and size), overlapping anything solid.
class BoxSensor final : public CarObstacleSensor {
public:
    static constexpr int kCapacity = 8;

    struct Settings {
        glm::vec3 originOffset{0.0f};
        glm::vec3 size{1.0f};
        bool ignoreDanger = true;
    };

    BoxSensor() : BoxSensor(Settings()) {}
    explicit BoxSensor(const Settings& settings)
        : CarObstacleSensor(settings.ignoreDanger), _settings(settings) {}

    bool Hit() override;

private:
    Settings _settings;
    std::array<engine::Collider*, kCapacity> _results{};
};

}  // namespace game
