/*
 * Runs the cooldown and use sequence shared by weapons and reads their figures from the config at
 * the current level. Awake finds the hand handles and the level provider, then clears the cooldown
 * through Initialize; Level and the figures built on it go through that provider, so Awake has to
 * run first. A successful use stamps the time of the last attack, which IsBusy compares with the
 * cooldown.
 */
#include "Plugins/App/Weapons/Weapon.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Shared/Conditions/ConditionExt.h"
#include "Plugins/App/Weapons/Conditions/IWeaponUseCondition.h"
#include "Plugins/App/Weapons/IWeaponHandle.h"
#include "Plugins/App/Weapons/IWeaponLevelProvider.h"
#include "Plugins/App/Weapons/WeaponConfig.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

#include <limits>

namespace game {

namespace {

// Any time minus negative infinity is infinity, more than a finite cooldown, so a freshly
// initialized weapon is ready at once.
constexpr double kNever = -std::numeric_limits<double>::infinity();

// Depth-first over objects switched on, the weapon's own object whatever its state.
IWeaponHandle* FindHandle(const engine::GameObject& object, Hand hand, bool isRoot) {
    if (!isRoot && !object.ActiveSelf()) return nullptr;
    std::vector<IWeaponHandle*> handles;
    object.GetComponents(handles);
    for (IWeaponHandle* handle : handles) {
        if (handle->Hand() == hand) return handle;
    }
    const engine::Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        if (IWeaponHandle* found = FindHandle(transform.GetChild(i).GetGameObject(), hand, false))
            return found;
    }
    return nullptr;
}

}  // namespace

bool Weapon::IsBusy() const {
    // The bound is inclusive: with a 0.5 s cooldown, a use at 10.0 keeps the weapon busy up to and
    // including 10.5, and a zero cooldown still leaves it busy at the time stamp of the use.
    return Cooldown() >= Now() - _lastAttackTime;
}

bool Weapon::CanBeUsed() const {
    return ConditionExt::AreAllMet(Conditions) && !IsBusy();
}

void Weapon::Use() {
    if (TryUse()) OnUsed();
}

bool Weapon::TryUse() {
    _lastAttackTime = Now();
    return true;
}

void Weapon::OnUsed() {
    _used.Raise(*this);
}

void Weapon::Initialize() {
    _initialized = true;
    _lastAttackTime = kNever;
}

void Weapon::Awake() {
    // Looked up here and then kept, so a handle switched on later is not picked up unless Awake
    // runs again.
    _rightHandle = FindHandle(GetGameObject(), Hand::Right, true);
    _leftHandle = FindHandle(GetGameObject(), Hand::Left, true);
    Character* character = nullptr;
    ValidationExtensions::RequireInParent(this, character);
    ValidationExtensions::RequireInChildren(character, _levelProvider);
    Initialize();
}

int Weapon::Level() const {
    return _levelProvider->GetLevelOf(Config());
}
float Weapon::Damage() const {
    return Config().GetDamage(Level());
}
float Weapon::Cooldown() const {
    return Config().GetCooldown(Level());
}
float Weapon::MaxDistance() const {
    return Config().GetMaxDistance(Level());
}

double Weapon::Now() const {
    return GetWorld().GetTime().TimeSinceStart();
}

}  // namespace game
