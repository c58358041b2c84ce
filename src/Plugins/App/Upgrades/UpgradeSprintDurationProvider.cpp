/*
 * Reports the sprint length for the bought endurance level. Awake hands the component to the slot
 * on its object, if there is one. The storage is found at the first read and its pointer kept,
 * while the level itself is asked for anew each time.
 */
#include "Plugins/App/Upgrades/UpgradeSprintDurationProvider.h"

#include "Plugins/App/Characters/Movement/SprintDurationProviderSlot.h"
#include "Plugins/App/Upgrades/UpgradeEnduranceConfig.h"
#include "Plugins/App/Upgrades/UpgradeLevelsStorageBase.h"
#include "Plugins/Validation/SceneCache.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"

namespace game {

UpgradeSprintDurationProvider::UpgradeSprintDurationProvider(const UpgradeEnduranceConfig* config)
    : _config(config) {
    if (config == nullptr) throw engine::ArgumentNullException("config");
}

void UpgradeSprintDurationProvider::Awake() {
    if (auto* slot = GetGameObject().GetComponent<SprintDurationProviderSlot>()) slot->Fill(this);
}

float UpgradeSprintDurationProvider::MaxDuration() const {
    if (_storage == nullptr) SceneCache::RequireAnywhereCached(this, _storage);
    return _config->GetEndurance(_storage->EnduranceLevel());
}

}  // namespace game
