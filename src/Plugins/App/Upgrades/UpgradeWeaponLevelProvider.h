#pragma once

#include "Plugins/App/Weapons/IWeaponLevelProvider.h"

#include "Engine/Core/Component.h"

namespace game {

class UpgradeLevelsStorageBase;

// The player's weapon and ammunition levels as bought, read from the storage every time. Fills
// the weapon level slot on its object when created.
class UpgradeWeaponLevelProvider final : public engine::Component, public IWeaponLevelProvider {
public:
    int GetLevelOf(const WeaponConfig& weapon) const override;
    int MaxAmmoLevel() const override;

protected:
    void Awake() override;

private:
    const UpgradeLevelsStorageBase& Storage() const;

    mutable UpgradeLevelsStorageBase* _storage = nullptr;
};

}  // namespace game
