#pragma once

namespace game {

class WeaponConfig;

// The level of each weapon kind for one character.
class IWeaponLevelProvider {
public:
    virtual ~IWeaponLevelProvider() = default;
    virtual int GetLevelOf(const WeaponConfig& weapon) const = 0;
    // The level every kind's maximum ammunition is read at.
    virtual int MaxAmmoLevel() const = 0;
};

}  // namespace game
