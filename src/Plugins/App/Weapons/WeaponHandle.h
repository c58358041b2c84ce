#pragma once

#include "Plugins/App/Weapons/IWeaponHandle.h"

#include "Engine/Core/Component.h"

namespace game {

// Where a hand holds the weapon model: this object's transform.
class WeaponHandle final : public engine::Component, public IWeaponHandle {
public:
    explicit WeaponHandle(game::Hand hand) : _hand(hand) {}

    engine::Transform& Transform() const override { return GetTransform(); }
    game::Hand Hand() const override { return _hand; }

private:
    game::Hand _hand;
};

}  // namespace game
