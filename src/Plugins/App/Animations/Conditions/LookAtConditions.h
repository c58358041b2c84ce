#pragma once

#include "Plugins/App/Animations/Conditions/ILookAtCondition.h"

#include "Engine/Core/Component.h"

namespace game {

class CharacterInVehicle;
class Stun;

// Getting in, sitting and getting out leave the chest to the animation.
class LookAtCondition_NotInVehicle : public engine::Component, public ILookAtCondition {
public:
    bool IsMet() const override;

protected:
    void Awake() override;

private:
    CharacterInVehicle* _characterInVehicle = nullptr;
};

// A stunned body is left to the animation entirely.
class LookAtCondition_NotStunned : public engine::Component, public ILookAtCondition {
public:
    bool IsMet() const override;

protected:
    void Awake() override;

private:
    Stun* _stun = nullptr;
};

}  // namespace game
