#pragma once

#include "Plugins/App/Animations/RootMotion/IRootMotionCondition.h"

#include "Engine/Core/Component.h"

namespace game {

class CharacterInVehicle;

// The animation carries the character only while it climbs into or out of a car.
class RootMotionCondition_InVehicle : public engine::Component, public IRootMotionCondition {
public:
    bool IsMet() const override;

protected:
    void Awake() override;

private:
    CharacterInVehicle* _characterInVehicle = nullptr;
};

}  // namespace game
