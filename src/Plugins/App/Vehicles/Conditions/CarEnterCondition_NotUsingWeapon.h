#pragma once

#include "Plugins/App/Vehicles/ICarEnterCondition.h"

#include "Engine/Core/Component.h"

namespace game {

class CharacterArsenal;

// No getting in during a weapon's cooldown or a reload.
class CarEnterCondition_NotUsingWeapon : public engine::Component, public ICarEnterCondition {
public:
    bool IsMet() const override;

protected:
    void Awake() override;

private:
    CharacterArsenal* _arsenal = nullptr;
};

}  // namespace game
