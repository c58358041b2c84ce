/*
 * Answers weapon and ammunition level queries by forwarding them to the scene's level storage.
 * Awake offers the component to the slot on its object, if there is one. Both getters go through
 * Storage(), which finds the storage on first use and keeps the pointer.
 */
#include "Plugins/App/Upgrades/UpgradeWeaponLevelProvider.h"

#include "Plugins/App/Upgrades/UpgradeLevelsStorageBase.h"
#include "Plugins/App/Weapons/WeaponLevelProviderSlot.h"
#include "Plugins/Validation/SceneCache.h"

#include "Engine/Core/GameObject.h"

namespace game {

void UpgradeWeaponLevelProvider::Awake() {
    if (auto* slot = GetGameObject().GetComponent<WeaponLevelProviderSlot>()) slot->Fill(this);
}

const UpgradeLevelsStorageBase& UpgradeWeaponLevelProvider::Storage() const {
    if (_storage == nullptr) SceneCache::RequireAnywhereCached(this, _storage);
    return *_storage;
}

int UpgradeWeaponLevelProvider::GetLevelOf(const WeaponConfig& weapon) const {
    return Storage().GetLevel(weapon);
}

int UpgradeWeaponLevelProvider::MaxAmmoLevel() const {
    return Storage().MaxAmmoLevel();
}

}  // namespace game
