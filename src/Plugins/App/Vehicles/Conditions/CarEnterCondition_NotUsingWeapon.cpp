/*
 * Refuses entry while an equipped weapon reports itself busy; with no weapon equipped the
 * condition is met.
 */
#include "Plugins/App/Vehicles/Conditions/CarEnterCondition_NotUsingWeapon.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Weapon.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void CarEnterCondition_NotUsingWeapon::Awake() {
    Character* character = nullptr;
    ValidationExtensions::RequireInParent(this, character);
    ValidationExtensions::RequireInChildren(character, _arsenal);
}

bool CarEnterCondition_NotUsingWeapon::IsMet() const {
    Weapon* weapon = nullptr;
    // The short circuit matters: weapon is read only after TryGetEquippedWeapon has succeeded.
    return !_arsenal->TryGetEquippedWeapon(weapon) || !weapon->IsBusy();
}

}  // namespace game
