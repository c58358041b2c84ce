#pragma once

#include "Plugins/App/Weapons/Conditions/IWeaponUseCondition.h"

#include "Engine/Core/Component.h"

namespace game {

class CharacterInVehicle;
class Stun;

// A stunned character neither shoots nor swings.
class WeaponUseCondition_NotStunned final : public engine::Component, public IWeaponUseCondition {
public:
    bool IsMet() const override;

protected:
    void Awake() override;

private:
    Stun* _stun = nullptr;
};

// No shooting from a seat.
class WeaponUseCondition_ShouldNotBeInVehicle : public engine::Component, public IWeaponUseCondition {
public:
    bool IsMet() const override;

protected:
    void Awake() override;

private:
    CharacterInVehicle* _characterInVehicle = nullptr;
};

}  // namespace game
