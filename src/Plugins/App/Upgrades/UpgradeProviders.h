#pragma once

#include "Plugins/App/Characters/IMaxHealthOverride.h"
#include "Plugins/App/Characters/MaxHealthOverrideSlot.h"
#include "Plugins/App/Characters/Movement/SprintDurationProviderSlot.h"
#include "Plugins/App/Movement/ISprintDurationProvider.h"
#include "Plugins/App/Upgrades/UpgradeLevelsStorageBase.h"
#include "Plugins/App/Weapons/IWeaponLevelProvider.h"
#include "Plugins/App/Weapons/WeaponLevelProviderSlot.h"
#include "Plugins/Validation/SceneCache.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"

namespace game {

class UpgradeEnduranceConfig;
class UpgradeMaxHealthConfig;

// The player's upgrade providers: each fills its slot on its object when created and asks the
// scene's level storage on every read, so a bought level works at once with nothing reset.
template <class Provider, class Slot>
class UpgradeProvider : public engine::Component, public Provider {
protected:
    void Awake() override {
        if (auto* slot = this->GetGameObject().template GetComponent<Slot>()) slot->Fill(this);
    }
    // Looked up at the first read: the player is made before the scene's storage is found.
    const UpgradeLevelsStorageBase& Storage() const {
        if (_storage == nullptr) SceneCache::RequireAnywhereCached(this, _storage);
        return *_storage;
    }

private:
    mutable UpgradeLevelsStorageBase* _storage = nullptr;
};

// Weapon levels and the shared ammunition level.
class UpgradeWeaponLevelProvider final
    : public UpgradeProvider<IWeaponLevelProvider, WeaponLevelProviderSlot> {
public:
    int GetLevelOf(const WeaponConfig& weapon) const override { return Storage().GetLevel(weapon); }
    int MaxAmmoLevel() const override { return Storage().MaxAmmoLevel(); }
};

// Maximum health at the bought health level.
class UpgradeMaxHealthOverride final : public UpgradeProvider<IMaxHealthOverride, MaxHealthOverrideSlot> {
public:
    explicit UpgradeMaxHealthOverride(const UpgradeMaxHealthConfig* config);
    float MaxHealth() const override;

private:
    const UpgradeMaxHealthConfig* _config;
};

// Sprint length at the bought endurance level.
class UpgradeSprintDurationProvider final
    : public UpgradeProvider<ISprintDurationProvider, SprintDurationProviderSlot> {
public:
    explicit UpgradeSprintDurationProvider(const UpgradeEnduranceConfig* config);
    float MaxDuration() const override;

private:
    const UpgradeEnduranceConfig* _config;
};

}  // namespace game
