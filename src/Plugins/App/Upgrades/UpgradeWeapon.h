/*
 * Presents a weapon config as an upgrade by forwarding the limit and the price to it, and lets a
 * visitor handle it by its concrete type.
 */
#pragma once

#include "Plugins/App/Upgrades/IUpgrade.h"
#include "Plugins/App/Upgrades/IUpgradeVisitor.h"
#include "Plugins/App/Weapons/WeaponConfig.h"

namespace game {

// A weapon kind's levels, priced by the kind's own table.
class UpgradeWeapon final : public IUpgrade {
public:
    explicit UpgradeWeapon(const WeaponConfig& weapon) : _weapon(weapon) {}

    const WeaponConfig& Weapon() const { return _weapon; }

    int LevelLimit() const override { return _weapon.LevelLimit(); }
    std::int64_t GetPrice(int level) const override { return _weapon.GetPrice(level); }
    void Accept(IUpgradeVisitor& visitor) const override { visitor.Visit(*this); }

private:
    // Held by reference, so the config must outlive this object.
    const WeaponConfig& _weapon;
};

}  // namespace game
