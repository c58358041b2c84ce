#pragma once

#include "Plugins/App/Animations/Conditions/ILookAtCondition.h"

#include "Engine/Core/Component.h"

namespace game {

class CharacterInVehicle;

// Getting in, sitting and getting out leave the chest to the animation.
class LookAtCondition_NotInVehicle : public engine::Component, public ILookAtCondition {
public:
    bool IsMet() const override;

protected:
    void Awake() override;

private:
    CharacterInVehicle* _characterInVehicle = nullptr;
};

}  // namespace game
