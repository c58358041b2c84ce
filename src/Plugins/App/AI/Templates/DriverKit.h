#pragma once

#include "Plugins/App/AI/Vehicles/BoxSensor.h"
#include "Plugins/App/AI/Vehicles/CarControlAI.h"
#include "Plugins/App/AI/Vehicles/DirectionalSensor.h"

namespace engine {
class GameObject;
}

namespace game {

// Where a driver looks and how he drives, from the designer data.
struct DriverSettings {
    CarControlAI::Settings driving;
    // Ahead: a box just in front of the bumper or a ray further on; behind: a box.
    BoxSensor::Settings frontBox{
        .originOffset = {0.0f, 0.8f, 4.0f}, .size = {1.6f, 0.8f, 3.2f}, .ignoreDanger = true};
    DirectionalSensor::Settings frontRay{.maxDistance = 8.0f,
                                         .originOffset = {0.0f, 0.7f, 2.5f},
                                         .localDirection = {0, 0, 1},
                                         .ignoreDanger = true};
    BoxSensor::Settings rearBox{
        .originOffset = {0.0f, 0.8f, -3.5f}, .size = {1.6f, 0.8f, 2.0f}, .ignoreDanger = true};
    float sensorTimeToLive = 0.1f;
};

// Lets a non-player character with a danger memory, a walking agent and the car kit drive any car
// whose driver seat he takes: the driving logic with its sensors, getting out when stuck, the agent
// resting while seated, and the mission overrides ("Car Overrides": a toggled speed, a manual
// route). Add it while building the character, before the copy is created.
class DriverKit {
public:
    static constexpr const char* kOverridesName = "Car Overrides";

    static void Add(engine::GameObject& person, const DriverSettings& settings);
};

}  // namespace game
