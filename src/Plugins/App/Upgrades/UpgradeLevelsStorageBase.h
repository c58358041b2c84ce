#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace game {

class WeaponConfig;

// Where the bought levels are kept; the scene has one (the game's is PersistentUpgradeLevelsStorage).
// Weapon kinds are told apart by their ids.
class UpgradeLevelsStorageBase : public engine::Behaviour {
public:
    using LevelsChangedEvent = engine::Event<UpgradeLevelsStorageBase&>;

    virtual int GetLevel(const WeaponConfig& weapon) const = 0;
    virtual void SetLevel(const WeaponConfig& weapon, int level) = 0;
    virtual int MaxAmmoLevel() const = 0;
    virtual void SetMaxAmmoLevel(int level) = 0;
    virtual int MaxHealthLevel() const = 0;
    virtual void SetMaxHealthLevel(int level) = 0;
    virtual int EnduranceLevel() const = 0;
    virtual void SetEnduranceLevel(int level) = 0;

    // Raised after any level changed.
    LevelsChangedEvent& LevelsChanged() { return _levelsChanged; }

protected:
    void OnLevelsChanged() { _levelsChanged.Raise(*this); }

private:
    LevelsChangedEvent _levelsChanged;
};

}  // namespace game
