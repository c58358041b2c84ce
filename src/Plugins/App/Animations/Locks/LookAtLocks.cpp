/*
 * Two chest locks that leave the hands alone, one following a stun and the other a weapon's busy
 * state.
 */
#include "Plugins/App/Animations/Locks/LookAtLocks.h"

#include "Plugins/App/Characters/Movement/Stun.h"
#include "Plugins/App/Weapons/Weapon.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"

namespace game {

void StunLookAtLock::Awake() {
    // The stun must be on this object's parent chain, not merely somewhere under the character.
    ValidationExtensions::RequireInParent(this, _stun);
}

bool StunLookAtLock::IsActive() const {
    return _stun->IsActive();
}

void WeaponBusyLookAtLock::Awake() {
    if (_weapon == nullptr) throw engine::ArgumentNullException("_weapon");
}

bool WeaponBusyLookAtLock::IsActive() const {
    return _weapon->IsBusy();
}

}  // namespace game
