/*
 * Allows weapon use while the character's Stun is inactive; Awake has to run before IsMet, which
 * dereferences the pointer found there.
 */
#include "Plugins/App/Weapons/Conditions/WeaponUseCondition_NotStunned.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Movement/Stun.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void WeaponUseCondition_NotStunned::Awake() {
    Character* character = nullptr;
    ValidationExtensions::RequireInParent(this, character);
    ValidationExtensions::RequireInChildren(character, _stun);
}

bool WeaponUseCondition_NotStunned::IsMet() const {
    return !_stun->IsActive();
}

}  // namespace game
