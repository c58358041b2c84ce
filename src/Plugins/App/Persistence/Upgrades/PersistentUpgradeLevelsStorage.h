#pragma once

#include "Plugins/App/Persistence/PersistentStorage.h"
#include "Plugins/App/Persistence/Upgrades/PersistentUpgradesContainer.h"
#include "Plugins/App/Upgrades/UpgradeLevelsStorageBase.h"

#include <unordered_map>

namespace game {

// The bought levels in the upgrades save. A weapon kind is stored by its id; the first entry
// for an id counts.
class PersistentUpgradeLevelsStorage
    : public PersistentStorage<UpgradeLevelsStorageBase, PersistentUpgradesContainer> {
public:
    // A kind never upgraded is at 0 and is not cached, so a later level set for it is seen.
    int GetLevel(const WeaponConfig& weapon) const override;
    void SetLevel(const WeaponConfig& weapon, int level) override;
    int MaxAmmoLevel() const override { return Read(&Model::MaxAmmoLevel); }
    void SetMaxAmmoLevel(int level) override { StoreLevel(&Model::MaxAmmoLevel, level); }
    int MaxHealthLevel() const override { return Read(&Model::MaxHealthLevel); }
    void SetMaxHealthLevel(int level) override { StoreLevel(&Model::MaxHealthLevel, level); }
    int EnduranceLevel() const override { return Read(&Model::EnduranceLevel); }
    void SetEnduranceLevel(int level) override { StoreLevel(&Model::EnduranceLevel, level); }

private:
    void StoreLevel(std::int32_t Model::*field, int level) {
        if (Store(field, static_cast<std::int32_t>(level))) OnLevelsChanged();
    }

    mutable std::unordered_map<const WeaponConfig*, int> _levelCache;
};

}  // namespace game
