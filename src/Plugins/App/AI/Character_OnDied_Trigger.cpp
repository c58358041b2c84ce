/*
 * Fires the configured trigger on the machine found above this component when the base class
 * reports the death.
 */
#include "Plugins/App/AI/Character_OnDied_Trigger.h"

#include "Plugins/FSA/Components/Easy/EasyFsa.h"

namespace game {

void Character_OnDied_Trigger::Awake() {
    Character_OnDied_Base::Awake();
    ValidationExtensions::RequireInParent(this, _fsa);
}

void Character_OnDied_Trigger::OnDied(const DangerArgs&) {
    _fsa->Trigger(_trigger);
}

}  // namespace game
