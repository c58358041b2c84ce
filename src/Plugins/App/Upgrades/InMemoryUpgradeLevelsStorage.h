/*
 * Keeps upgrade levels in plain members and a map, and writes them nowhere else. Setters store
 * first and raise the change event second, so a listener that reads back gets the new level.
 * Levels are taken as given, without a range check, and the event is raised even when the value
 * stays the same.
 */
#pragma once

#include "Plugins/App/Upgrades/UpgradeLevelsStorageBase.h"
#include "Plugins/App/Weapons/WeaponConfig.h"

#include <map>
#include <string>

namespace game {

// The bought levels for as long as the object lasts, for scenes that keep no saves. A kind never
// bought is at level 0.
class InMemoryUpgradeLevelsStorage final : public UpgradeLevelsStorageBase {
public:
    int GetLevel(const WeaponConfig& weapon) const override {
        // Uses find because operator[] would insert an entry and cannot be called on a const map.
        const auto found = _weaponLevels.find(weapon.Id());
        return found == _weaponLevels.end() ? 0 : found->second;
    }
    void SetLevel(const WeaponConfig& weapon, int level) override {
        _weaponLevels[weapon.Id()] = level;
        OnLevelsChanged();
    }
    int MaxAmmoLevel() const override { return _maxAmmoLevel; }
    void SetMaxAmmoLevel(int level) override { Set(_maxAmmoLevel, level); }
    int MaxHealthLevel() const override { return _maxHealthLevel; }
    void SetMaxHealthLevel(int level) override { Set(_maxHealthLevel, level); }
    int EnduranceLevel() const override { return _enduranceLevel; }
    void SetEnduranceLevel(int level) override { Set(_enduranceLevel, level); }

private:
    void Set(int& field, int level) {
        field = level;
        OnLevelsChanged();
    }

    // Keyed by id, so two config objects with the same id share one level.
    std::map<std::string, int, std::less<>> _weaponLevels;
    int _maxAmmoLevel = 0;
    int _maxHealthLevel = 0;
    int _enduranceLevel = 0;
};

}  // namespace game
