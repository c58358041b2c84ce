/*
 * Finds the character among the parents once in Awake, then asks it afresh at each check whether
 * it is alive.
 */
#include "Plugins/App/PickUps/Conditions/PickUpCondition_CharacterIsAlive.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void PickUpCondition_CharacterIsAlive::Awake() {
    ValidationExtensions::RequireInParent(this, _character);
}

bool PickUpCondition_CharacterIsAlive::IsMet() const {
    return _character->IsAlive();
}

}  // namespace game
