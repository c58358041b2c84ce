/*
 * Sells upgrades one level at a time: it reads the current level, prices the next, checks the
 * wallet, then stores the level, takes the money and announces the purchase. Visitors built on
 * first use find the right storage slot for each kind of upgrade. Storage and wallet are also
 * looked up on demand, so a call that comes before Awake fetches them itself.
 */
#include "Plugins/App/Upgrades/UpgradeManager.h"

#include "Plugins/App/MoneyAndScores/PersistentMoneyCounter.h"
#include "Plugins/App/Upgrades/UpgradeEnduranceConfig.h"
#include "Plugins/App/Upgrades/UpgradeMaxAmmoConfig.h"
#include "Plugins/App/Upgrades/UpgradeMaxHealthConfig.h"
#include "Plugins/Validation/SceneCache.h"

#include "Engine/Core/Errors.h"

#include <string>

namespace game {

UpgradeManager::UpgradeManager(const UpgradeMaxHealthConfig* healthConfig,
                               const UpgradeEnduranceConfig* enduranceConfig,
                               const UpgradeMaxAmmoConfig* ammoConfig)
    : _healthConfig(healthConfig), _enduranceConfig(enduranceConfig), _ammoConfig(ammoConfig) {
    if (healthConfig == nullptr) throw engine::ArgumentNullException("healthConfig");
    if (enduranceConfig == nullptr) throw engine::ArgumentNullException("enduranceConfig");
    if (ammoConfig == nullptr) throw engine::ArgumentNullException("ammoConfig");
}

void UpgradeManager::Awake() {
    Storage();
    Wallet();
}

UpgradeLevelsStorageBase& UpgradeManager::Storage() {
    if (_storage == nullptr) SceneCache::RequireAnywhereCached(this, _storage);
    return *_storage;
}

PersistentMoneyCounter& UpgradeManager::Wallet() {
    if (_moneyCounter == nullptr) SceneCache::RequireAnywhereCached(this, _moneyCounter);
    return *_moneyCounter;
}

const IUpgrade& UpgradeManager::Health() const {
    return *_healthConfig;
}

const IUpgrade& UpgradeManager::Endurance() const {
    return *_enduranceConfig;
}

const IUpgrade& UpgradeManager::Ammo() const {
    return *_ammoConfig;
}

const IUpgrade& UpgradeManager::GetWeaponUpgrade(const WeaponConfig& weapon) {
    // A weapon seen for the first time gets a null entry here, which the next line fills. The map
    // owns the upgrades through pointers, so returned references stay valid as it grows.
    std::unique_ptr<UpgradeWeapon>& upgrade = _weaponUpgrades[&weapon];
    if (!upgrade) upgrade = std::make_unique<UpgradeWeapon>(weapon);
    return *upgrade;
}

int UpgradeManager::GetLevel(const IUpgrade& upgrade) {
    if (!_getLevelVisitor) _getLevelVisitor.emplace(Storage());
    upgrade.Accept(*_getLevelVisitor);
    return _getLevelVisitor->Level;
}

bool UpgradeManager::TryPurchase(const IUpgrade& upgrade) {
    // At level 2 with a limit of 5, next is 3 and GetPrice(3) is charged; at level 5, next is 6
    // and the purchase is refused.
    const int next = GetLevel(upgrade) + 1;
    if (next > upgrade.LevelLimit()) return false;
    const std::int64_t price = upgrade.GetPrice(next);
    // Checked before the level is stored: spending it would throw only after the level was given.
    if (price < 0)
        throw engine::ArgumentOutOfRangeException(
            "price", "Specified argument was out of the range of valid values.", std::to_string(price));
    // Having exactly the price is enough.
    if (Wallet().CurrentMoney() < price) return false;
    if (!_setLevelVisitor) _setLevelVisitor.emplace(Storage());
    _setLevelVisitor->Level = next;
    // A storage that raises LevelsChanged in its setter does so here, before the money is taken;
    // Purchased follows once both are done.
    upgrade.Accept(*_setLevelVisitor);
    Wallet().Spend(price);
    _purchased.Raise(upgrade);
    return true;
}

}  // namespace game
