/*
 * Turns, swaps and looks up the pieces of a drawn car. The building calls register hinges, wheels
 * and part pairs as plain pointers, and the posing calls then act on whatever was registered, so a
 * body may lack some doors or parts.
 */
#include "Plugins/App/Vehicles/Visuals/CarBodyVisuals.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Rotation.h"

#include <algorithm>

namespace game {

const CarBodyVisuals::Door* CarBodyVisuals::FindDoor(CarDoorSide side) const {
    for (const Door& door : _doors)
        if (door.side == side) return &door;
    return nullptr;
}

void CarBodyVisuals::SetDoorOpen(std::size_t index, float openValue) {
    Door& door = _doors.at(index);
    door.openValue = std::clamp(openValue, 0.0f, 1.0f);
    // A left door's rear edge swings to the left (a positive turn about up), a right door's to the right.
    const bool left = door.side == CarDoorSide::FrontLeft || door.side == CarDoorSide::RearLeft;
    // The clamped value scales the full 70 degrees: a right door at 0.5 turns by -35.
    door.hinge->SetLocalRotation(
        engine::Euler(0, (left ? 1.0f : -1.0f) * kDoorOpenAngle * door.openValue, 0));
}

void CarBodyVisuals::SetWheelPose(float steerDegrees, float spinDegrees) {
    // Spin is applied first and steering second, so a steered wheel still rolls about its own
    // turned axle.
    for (std::size_t i = 0; i < _wheels.size(); ++i)
        _wheels[i]->SetLocalRotation(engine::Euler(0, _frontWheel[i] ? steerDegrees : 0.0f, 0) *
                                     engine::Euler(spinDegrees, 0, 0));
}

void CarBodyVisuals::SetDamaged(CarBodyPart part, bool damaged) {
    Part& slot = _parts[static_cast<std::size_t>(part)];
    // A body without this part has a null slot, and the call does nothing.
    if (!slot.intact) return;
    slot.isDamaged = damaged;
    slot.intact->SetActive(!damaged);
    slot.damaged->SetActive(damaged);
}

void CarBodyVisuals::AddDoor(CarDoorSide side, engine::Transform& hinge) {
    _doors.push_back({side, &hinge, 0.0f});
}

void CarBodyVisuals::AddWheel(engine::Transform& wheel, bool front) {
    _wheels.push_back(&wheel);
    // Kept in step with the wheel list, as posing reads both by one index.
    _frontWheel.push_back(front);
}

void CarBodyVisuals::SetPart(CarBodyPart part, engine::GameObject& intact, engine::GameObject& damaged) {
    _parts[static_cast<std::size_t>(part)] = {&intact, &damaged, false};
    damaged.SetActive(false);
}

}  // namespace game
