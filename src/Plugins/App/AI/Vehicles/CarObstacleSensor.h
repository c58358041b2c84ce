#pragma once

#include "Plugins/App/AI/Vehicles/Sensor.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class Car;
class CharacterInVehicle;
class DangerMemory;

// What the driver's sensors share: they look only from a driver seat, around the car driven, and
// what they meet is an obstacle unless it is part of that car (or rides in it) or, when danger is
// ignored, the live aggressor or his car, so a pursuer rams his target.
class CarObstacleSensor : public Sensor {
public:
    explicit CarObstacleSensor(bool ignoreDanger) : _ignoreDanger(ignoreDanger) {}

protected:
    void Awake() override;
    // The car whose driver seat the character holds, or null.
    Car* DrivenCar() const;
    bool IsObstacle(const engine::Collider& collider, const engine::Rigidbody* body, const Car& ownCar) const;

private:
    bool _ignoreDanger;
    DangerMemory* _dangerMemory = nullptr;
    CharacterInVehicle* _characterInVehicle = nullptr;
};

}  // namespace game
