#pragma once

#include "Plugins/App/Upgrades/GetLevelUpgradeVisitor.h"
#include "Plugins/App/Upgrades/SetLevelUpgradeVisitor.h"
#include "Plugins/App/Upgrades/UpgradeWeapon.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <map>
#include <memory>
#include <optional>

namespace game {

class PersistentMoneyCounter;
class UpgradeEnduranceConfig;
class UpgradeLevelsStorageBase;
class UpgradeMaxAmmoConfig;
class UpgradeMaxHealthConfig;

// The one place upgrades are bought: the next level of an upgrade for its price from the wallet.
// Levels live only in the scene's level storage, so whatever reads them sees a purchase at once.
class UpgradeManager final : public engine::Behaviour {
public:
    using PurchasedEvent = engine::Event<const IUpgrade&>;

    UpgradeManager(const UpgradeMaxHealthConfig* healthConfig, const UpgradeEnduranceConfig* enduranceConfig,
                   const UpgradeMaxAmmoConfig* ammoConfig);

    const IUpgrade& Health() const;
    const IUpgrade& Endurance() const;
    const IUpgrade& Ammo() const;
    // The same object on every call for one kind.
    const IUpgrade& GetWeaponUpgrade(const WeaponConfig& weapon);

    int GetLevel(const IUpgrade& upgrade);
    // False at the level limit or short of money, and nothing changes. A negative price is
    // designer data gone wrong: it throws for "price" before anything changes.
    bool TryPurchase(const IUpgrade& upgrade);

    PurchasedEvent& Purchased() { return _purchased; }

protected:
    void Awake() override;

private:
    UpgradeLevelsStorageBase& Storage();
    PersistentMoneyCounter& Wallet();

    const UpgradeMaxHealthConfig* _healthConfig;
    const UpgradeEnduranceConfig* _enduranceConfig;
    const UpgradeMaxAmmoConfig* _ammoConfig;
    PurchasedEvent _purchased;
    UpgradeLevelsStorageBase* _storage = nullptr;
    PersistentMoneyCounter* _moneyCounter = nullptr;
    std::optional<SetLevelUpgradeVisitor> _setLevelVisitor;
    std::optional<GetLevelUpgradeVisitor> _getLevelVisitor;
    // Looked up by identity only, never walked.
    std::map<const WeaponConfig*, std::unique_ptr<UpgradeWeapon>> _weaponUpgrades;
};

}  // namespace game
