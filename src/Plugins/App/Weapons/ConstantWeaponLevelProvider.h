#pragma once

#include "Plugins/App/Weapons/IWeaponLevelProvider.h"

#include "Engine/Core/Component.h"

namespace game {

// Non-player characters: one level for every kind and for the ammunition limits.
class ConstantWeaponLevelProvider final : public engine::Component, public IWeaponLevelProvider {
public:
    explicit ConstantWeaponLevelProvider(int level = 0) : _level(level) {}

    int GetLevelOf(const WeaponConfig&) const override { return _level; }
    int MaxAmmoLevel() const override { return _level; }

private:
    int _level;
};

}  // namespace game
