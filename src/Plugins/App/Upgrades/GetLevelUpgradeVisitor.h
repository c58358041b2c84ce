/*
 * Looks up a level by double dispatch: the caller passes the visitor to Accept, the upgrade calls
 * the Visit overload for its own type, and the caller then reads Level. Each visit overwrites
 * Level, so one visitor can serve many lookups.
 */
#pragma once

#include "Plugins/App/Upgrades/IUpgradeVisitor.h"
#include "Plugins/App/Upgrades/UpgradeLevelsStorageBase.h"
#include "Plugins/App/Upgrades/UpgradeWeapon.h"

namespace game {

// Reads the stored level of whichever upgrade it visits into Level.
class GetLevelUpgradeVisitor final : public IUpgradeVisitor {
public:
    explicit GetLevelUpgradeVisitor(const UpgradeLevelsStorageBase& storage) : _storage(storage) {}

    int Level = 0;

    void Visit(const UpgradeEnduranceConfig&) override { Level = _storage.EnduranceLevel(); }
    void Visit(const UpgradeMaxHealthConfig&) override { Level = _storage.MaxHealthLevel(); }
    void Visit(const UpgradeMaxAmmoConfig&) override { Level = _storage.MaxAmmoLevel(); }
    void Visit(const UpgradeWeapon& upgrade) override { Level = _storage.GetLevel(upgrade.Weapon()); }

private:
    // Held by reference, so the storage must outlive the visitor.
    const UpgradeLevelsStorageBase& _storage;
};

}  // namespace game
