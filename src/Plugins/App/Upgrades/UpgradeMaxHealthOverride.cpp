/*
 * Supplies the maximum health for the bought level, offering itself at Awake to the override slot
 * on the same object, if there is one. The level is read from storage on each call, so a purchase
 * counts from the next one.
 */
#include "Plugins/App/Upgrades/UpgradeMaxHealthOverride.h"

#include "Plugins/App/Characters/MaxHealthOverrideSlot.h"
#include "Plugins/App/Upgrades/UpgradeLevelsStorageBase.h"
#include "Plugins/App/Upgrades/UpgradeMaxHealthConfig.h"
#include "Plugins/Validation/SceneCache.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"

namespace game {

UpgradeMaxHealthOverride::UpgradeMaxHealthOverride(const UpgradeMaxHealthConfig* config) : _config(config) {
    if (config == nullptr) throw engine::ArgumentNullException("config");
}

void UpgradeMaxHealthOverride::Awake() {
    if (auto* slot = GetGameObject().GetComponent<MaxHealthOverrideSlot>()) slot->Fill(this);
}

float UpgradeMaxHealthOverride::MaxHealth() const {
    if (_storage == nullptr) SceneCache::RequireAnywhereCached(this, _storage);
    return _config->GetMaxHealth(_storage->MaxHealthLevel());
}

}  // namespace game
