#pragma once

#include "Plugins/App/Characters/DamageType.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/Hit/CharacterCarPreHitLay.h"
#include "Plugins/App/Vehicles/Visuals/CarBodyLook.h"
#include "Plugins/App/Vehicles/Visuals/CarBodyVisuals.h"

#include "Engine/Physics/WheelCollider.h"

#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <vector>

namespace game {

// A box of the body with its own durability; look names the drawn piece it wears down.
struct CarPartSettings {
    std::string name = "Body";
    glm::vec3 center{0.0f, 0.7f, 0.0f};
    glm::vec3 size{1.8f, 0.8f, 4.4f};
    float maxDurability = 100.0f;
    std::optional<CarBodyPart> look;
};

struct CarSeatSettings {
    CarSit::Settings sit;
    glm::vec3 position{-0.4f, 0.5f, 0.0f};  // local x < 0: the left side
};

// Designer data of one kind of car: the body, wheels, drive, seats, parts and damage rules.
struct CarSettings {
    std::string name = "Sedan";
    CarBodyLook look;
    float mass = 1300.0f;
    glm::vec3 centerOfMass{0.0f, 0.45f, 0.0f};
    float maxHealth = 300.0f;
    float targetWeight = 1.0f;
    Car::Settings drive;
    bool frontWheelDrive = false;
    engine::WheelCollider::Settings wheel;
    float wheelBase = 2.7f;    // between the axles
    float wheelTrack = 1.52f;  // between the wheel centres of an axle
    float doorOpenAngle = 50.0f;
    std::vector<CarSeatSettings> seats;
    std::vector<CarPartSettings> parts;
    float damageCoefficient = 1.0f;
    float hitMinSpeed = 1.0f;
    float brokenDamagePerSecond = 10.0f;
    DamageType destroyedPartDamageFilter = DamageType::None;
    float destroyedPartDamage = 100.0f;
    // Swept from the car's origin: a box as big as the car skips those already touching it
    // (and its own passengers), who are left to their car-hit volumes.
    CharacterCarPreHitLay::Settings preHit;
};

// Every car needs exactly one seat of the driver's type: entering any seat looks it up.
void ValidateCarSeats(const CarSettings& settings);

}  // namespace game
