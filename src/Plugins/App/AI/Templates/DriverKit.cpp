/*
 * Builds what a person needs to drive: one child object carries the sensors, the person carries
 * the components that use them, and a second child carries the overrides. The sensors are made
 * first because CarSensors is handed pointers to them. CarControlAI finds the overrides by
 * searching the character's children, so that child has to stay below the character.
 */
#include "Plugins/App/AI/Templates/DriverKit.h"

#include "Plugins/App/AI/Vehicles/AggregateSensor.h"
#include "Plugins/App/AI/Vehicles/CarAi_OnCantReverse_ExitCar.h"
#include "Plugins/App/AI/Vehicles/CarSensors.h"
#include "Plugins/App/AI/Vehicles/DisableAgentWhenInVehicle.h"
#include "Plugins/App/AI/Vehicles/Overrides/ManualEndpointTargetOverride.h"
#include "Plugins/App/AI/Vehicles/Overrides/ToggledCarStatsOverride.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"

namespace game {

void DriverKit::Add(engine::GameObject& person, const DriverSettings& settings) {
    engine::World& world = person.GetWorld();
    engine::GameObject& sensors = world.CreateGameObject("Car Sensors", &person.GetTransform());
    auto& frontBox = sensors.AddComponent<BoxSensor>(settings.frontBox);
    auto& frontRay = sensors.AddComponent<DirectionalSensor>(settings.frontRay);
    // Joined with the default Or, so a hit on the near box or on the longer ray is enough to block
    // the way ahead. The aggregate keeps bare pointers, so both sensors must live as long as it
    // does.
    auto& front = sensors.AddComponent<AggregateSensor>(std::vector<Sensor*>{&frontBox, &frontRay});
    auto& rear = sensors.AddComponent<BoxSensor>(settings.rearBox);
    person.AddComponent<CarSensors>(&front, &rear, settings.sensorTimeToLive);
    person.AddComponent<CarControlAI>(settings.driving);
    person.AddComponent<CarAi_OnCantReverse_ExitCar>();
    person.AddComponent<DisableAgentWhenInVehicle>();
    engine::GameObject& overrides = world.CreateGameObject(kOverridesName, &person.GetTransform());
    overrides.AddComponent<ToggledCarStatsOverride>();
    overrides.AddComponent<ManualEndpointTargetOverride>();
}

}  // namespace game
