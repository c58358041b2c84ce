/*
 * Reads and writes weapon levels in the upgrades model, with a cache keyed by the config's address
 * in front of the linear search by id. Both methods tolerate a missing container: reading gives 0
 * and writing does nothing.
 */
#include "Plugins/App/Persistence/Upgrades/PersistentUpgradeLevelsStorage.h"

#include "Plugins/App/Weapons/WeaponConfig.h"

namespace game {

int PersistentUpgradeLevelsStorage::GetLevel(const WeaponConfig& weapon) const {
    if (const auto cached = _levelCache.find(&weapon); cached != _levelCache.end()) return cached->second;
    if (_container == nullptr) return 0;
    for (const UpgradesModel::WeaponLevel& entry : _container->Model().Levels) {
        if (entry.Id != weapon.Id()) continue;
        _levelCache[&weapon] = entry.Level;
        return entry.Level;
    }
    return 0;
}

void PersistentUpgradeLevelsStorage::SetLevel(const WeaponConfig& weapon, int level) {
    if (_container == nullptr) return;
    std::vector<UpgradesModel::WeaponLevel>& levels = _container->Model().Levels;
    auto entry = levels.begin();
    while (entry != levels.end() && entry->Id != weapon.Id()) ++entry;
    if (entry == levels.end()) {
        levels.push_back({weapon.Id(), level});
    } else {
        entry->Level = level;
    }
    // The cache is updated before the save and the notification, so a listener that calls GetLevel
    // already gets the new level.
    _levelCache[&weapon] = level;
    _container->SaveChanges();
    OnLevelsChanged();
}

}  // namespace game
