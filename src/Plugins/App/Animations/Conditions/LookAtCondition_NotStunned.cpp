/*
 * Lets the chest aim only while the character's stun is inactive, asking the stun anew on each
 * call.
 */
#include "Plugins/App/Animations/Conditions/LookAtCondition_NotStunned.h"

#include "Plugins/App/Animations/CharacterLookup.h"
#include "Plugins/App/Characters/Movement/Stun.h"

namespace game {

void LookAtCondition_NotStunned::Awake() {
    CharacterLookup::RequireUnder(this, _stun);
}

bool LookAtCondition_NotStunned::IsMet() const {
    return !_stun->IsActive();
}

}  // namespace game
