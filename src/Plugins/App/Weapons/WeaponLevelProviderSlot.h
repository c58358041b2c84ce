#pragma once

#include "Plugins/App/Shared/ProviderSlot.h"
#include "Plugins/App/Weapons/IWeaponLevelProvider.h"

namespace game {

// The player's weapon and ammunition levels: the weapon upgrades' once they fill the slot.
class WeaponLevelProviderSlot final : public ProviderSlot<IWeaponLevelProvider> {
public:
    explicit WeaponLevelProviderSlot(int fallbackLevel = 0) : _fallbackLevel(fallbackLevel) {}

    int GetLevelOf(const WeaponConfig& weapon) const override {
        const IWeaponLevelProvider* filled = Filled();
        return filled != nullptr ? filled->GetLevelOf(weapon) : _fallbackLevel;
    }
    int MaxAmmoLevel() const override {
        const IWeaponLevelProvider* filled = Filled();
        return filled != nullptr ? filled->MaxAmmoLevel() : _fallbackLevel;
    }

private:
    int _fallbackLevel;
};

}  // namespace game
