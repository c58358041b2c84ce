#pragma once

#include "Plugins/App/Shared/IInitializable.h"
#include "Plugins/App/Shared/Updates/IFixedUpdatable.h"

#include "Engine/Core/Behaviour.h"

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace engine {
class Rigidbody;
}

namespace game {

class CarSit;
class IHasHealth;
class ITarget;
class Wheel;

// A body on wheel colliders, driven by Throttle, Steer and Brake, which it hands to its wheels
// every physics step (through the entity's Updater). Its health is the health of the target on
// its object; a car without health rolls freely with its inputs cut.
class Car : public engine::Behaviour, public IInitializable, public IFixedUpdatable {
public:
    struct Axle {
        Wheel* LeftWheel = nullptr;
        Wheel* RightWheel = nullptr;
        bool Motor = true;
        bool Steering = true;
        bool Brakes = true;
    };

    struct Settings {
        float motorTorque = 1.0f;         // per unit of throttle, on motor wheels
        float brakeTorque = 1.0f;         // on braking wheels while Brake is set
        float maxSteerAngle = 30.0f;      // degrees at full steer
        float steerAngularSpeed = 90.0f;  // degrees per second the wheels turn towards it
        int type = 0;                     // model category for the character animation
    };

    Car(const Settings& settings, std::vector<Axle> axles);

    // The driver's inputs; callers keep them in range (-1..1), the car clamps nothing.
    float Throttle = 0.0f;
    float Steer = 0.0f;  // positive turns right
    bool Brake = true;

    const Settings& GetSettings() const { return _settings; }
    ITarget& Target() const { return *_target; }
    int Type() const { return _settings.type; }
    bool IsWorking() const;
    float Health() const;
    float MaxHealth() const;
    float Speed() const;
    glm::vec3 Velocity() const;
    engine::Rigidbody& Body() const { return *_rigidbody; }
    const std::vector<CarSit*>& Sits() const { return _sits; }
    // The first seat of exactly the driver's type; throws when there is none.
    CarSit& DriverSit() const;
    // The same without throwing: null when the car has no driver seat.
    CarSit* FindDriverSit() const;

    const std::vector<Axle>& Axles() const { return _axles; }
    int WheelCount() const { return static_cast<int>(_axles.size()) * 2; }
    // Axle index / 2, left for even indices.
    Wheel& GetWheel(int index) const;

    // Turns the front towards a world direction (the car AI's steering).
    void SteerAlong(const glm::vec3& direction);

    void Initialize() override;
    void OnFixedUpdate() override;

protected:
    void Awake() override;

private:
    // True when the wheel's steer angle moved.
    bool DriveWheel(const Axle& axle, Wheel& wheel, float dt) const;
    void UpdateWheelVisuals() const;

    Settings _settings;
    std::vector<Axle> _axles;
    ITarget* _target = nullptr;
    engine::Rigidbody* _rigidbody = nullptr;
    IHasHealth* _hasHealth = nullptr;
    std::vector<CarSit*> _sits;
    std::optional<float> _oldSteer;
};

}  // namespace game
