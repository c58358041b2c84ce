/*
 * Declares the condition that blocks weapon use during a stun; Awake finds the Stun that IsMet
 * then queries.
 */
#pragma once

#include "Plugins/App/Weapons/Conditions/IWeaponUseCondition.h"

#include "Engine/Core/Component.h"

namespace game {

class Stun;

class WeaponUseCondition_NotStunned final : public engine::Component, public IWeaponUseCondition {
public:
    bool IsMet() const override;

protected:
    void Awake() override;

private:
    Stun* _stun = nullptr;
};

}  // namespace game
