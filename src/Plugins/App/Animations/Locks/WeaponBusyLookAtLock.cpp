/*
 * Passes the weapon's busy flag on as a look-at lock; Awake refuses a null weapon, so IsActive
 * reads it unchecked.
 */
#include "Plugins/App/Animations/Locks/WeaponBusyLookAtLock.h"

#include "Plugins/App/Weapons/Weapon.h"

#include "Engine/Core/Errors.h"

namespace game {

void WeaponBusyLookAtLock::Awake() {
    if (_weapon == nullptr) throw engine::ArgumentNullException("_weapon");
}

bool WeaponBusyLookAtLock::IsActive() const {
    return _weapon->IsBusy();
}

}  // namespace game
