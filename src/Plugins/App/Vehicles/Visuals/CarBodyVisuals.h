#pragma once

#include "Engine/Core/Component.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

enum class CarDoorSide : std::int32_t { FrontLeft = 0, FrontRight = 1, RearLeft = 2, RearRight = 3 };

// The parts of a car body that can be swapped for a battered look.
enum class CarBodyPart : std::int32_t { Hood = 0, FrontBumper = 1, RearBumper = 2, Roof = 3, Trunk = 4 };
inline constexpr int kCarBodyPartCount = 5;

// The moving and swappable pieces of a drawn car: doors on hinges, wheels, and parts with an
// intact and a damaged shape.
class CarBodyVisuals : public engine::Component {
public:
    static constexpr float kDoorOpenAngle = 70.0f;

    struct Door {
        CarDoorSide side = CarDoorSide::FrontLeft;
        engine::Transform* hinge = nullptr;
        float openValue = 0.0f;
    };
    struct Part {
        engine::GameObject* intact = nullptr;
        engine::GameObject* damaged = nullptr;
        bool isDamaged = false;
    };

    std::size_t DoorCount() const { return _doors.size(); }
    const Door& GetDoor(std::size_t index) const { return _doors.at(index); }
    // Null when the body has no such door.
    const Door* FindDoor(CarDoorSide side) const;
    // 0 closed .. 1 open by kDoorOpenAngle, clamped; swings outward about the front edge.
    void SetDoorOpen(std::size_t index, float openValue);

    std::size_t WheelCount() const { return _wheels.size(); }
    engine::Transform& Wheel(std::size_t index) const { return *_wheels.at(index); }
    // Front wheels steer; every wheel rolls by spin degrees.
    void SetWheelPose(float steerDegrees, float spinDegrees);

    bool HasPart(CarBodyPart part) const { return _parts[static_cast<std::size_t>(part)].intact != nullptr; }
    const Part& GetPart(CarBodyPart part) const { return _parts[static_cast<std::size_t>(part)]; }
    bool IsDamaged(CarBodyPart part) const { return _parts[static_cast<std::size_t>(part)].isDamaged; }
    void SetDamaged(CarBodyPart part, bool damaged);

    // Building.
    void AddDoor(CarDoorSide side, engine::Transform& hinge);
    void AddWheel(engine::Transform& wheel, bool front);
    void SetPart(CarBodyPart part, engine::GameObject& intact, engine::GameObject& damaged);

private:
    std::vector<Door> _doors;
    std::vector<engine::Transform*> _wheels;
    std::vector<bool> _frontWheel;
    std::array<Part, kCarBodyPartCount> _parts{};
};

}  // namespace game
