#pragma once

#include "Plugins/App/Shared/IInitializable.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <vector>

namespace game {

class ITarget;
class IWeaponHandle;
class IWeaponLevelProvider;
class IWeaponUseCondition;
class WeaponConfig;

// One weapon of an arsenal. Callers check CanBeUsed, then Use: a successful TryUse is followed by
// OnUsed, which raises Used. Busy for one cooldown after each successful use.
class Weapon : public engine::Behaviour, public IInitializable {
public:
    using UsedEvent = engine::Event<Weapon&>;

    virtual const WeaponConfig& Config() const = 0;
    virtual bool IsBusy() const;
    virtual bool CanBeUsed() const;
    // Rounds available in total.
    virtual int TotalProjectilesCount() const = 0;
    // The wielder, the danger source of the weapon's hits.
    virtual ITarget* Owner() const = 0;

    void Use();

    void Initialize() override;
    virtual void OnUnequipped() {}
    virtual void OnEquipped() {}

    bool Initialized() const { return _initialized; }

    int Level() const;
    float Damage() const;
    float Cooldown() const;
    float MaxDistance() const;
    double TimeSinceLastAttack() const { return Now() - _lastAttackTime; }

    IWeaponHandle* RightHandle() const { return _rightHandle; }
    IWeaponHandle* LeftHandle() const { return _leftHandle; }
    UsedEvent& Used() { return _used; }
    // Filled by the arsenal; shared by all its weapons.
    std::vector<IWeaponUseCondition*> Conditions;

protected:
    virtual bool TryUse();
    virtual void OnUsed();
    // Also run by the arsenal for weapons it keeps switched off; kinds call the base first.
    void Awake() override;

    double Now() const;
    double LastAttackTime() const { return _lastAttackTime; }
    void SetLastAttackTime(double time) { _lastAttackTime = time; }

private:
    IWeaponHandle* _rightHandle = nullptr;
    IWeaponHandle* _leftHandle = nullptr;
    IWeaponLevelProvider* _levelProvider = nullptr;
    double _lastAttackTime = 0.0;
    bool _initialized = false;
    UsedEvent _used;
};

}  // namespace game
