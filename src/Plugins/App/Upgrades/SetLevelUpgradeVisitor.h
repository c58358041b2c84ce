/*
 * Stores a level by double dispatch: the caller sets Level and passes the visitor to Accept, and
 * the upgrade's own type decides which storage setter runs.
 */
#pragma once

#include "Plugins/App/Upgrades/IUpgradeVisitor.h"
#include "Plugins/App/Upgrades/UpgradeLevelsStorageBase.h"
#include "Plugins/App/Upgrades/UpgradeWeapon.h"

namespace game {

// Stores Level as the level of whichever upgrade it visits.
class SetLevelUpgradeVisitor final : public IUpgradeVisitor {
public:
    explicit SetLevelUpgradeVisitor(UpgradeLevelsStorageBase& storage) : _storage(storage) {}

    // Set it before each Accept: it keeps its last value, which would otherwise be stored for the
    // next upgrade.
    int Level = 0;

    void Visit(const UpgradeEnduranceConfig&) override { _storage.SetEnduranceLevel(Level); }
    void Visit(const UpgradeMaxHealthConfig&) override { _storage.SetMaxHealthLevel(Level); }
    void Visit(const UpgradeMaxAmmoConfig&) override { _storage.SetMaxAmmoLevel(Level); }
    void Visit(const UpgradeWeapon& upgrade) override { _storage.SetLevel(upgrade.Weapon(), Level); }

private:
    UpgradeLevelsStorageBase& _storage;
};

}  // namespace game
