/*
 * Switches the character's Protection flag on when the machine enters this component's state and
 * off when it leaves; transitions between other states do not touch it.
 */
#include "Plugins/App/AI/ProtectionState.h"

#include "Plugins/App/AI/Protection.h"
#include "Plugins/App/AI/StateLookup.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void ProtectionState::Awake() {
    RequireStateAndFsa(this, _state, _fsa);
    Character* character = nullptr;
    ValidationExtensions::RequireInParent(this, character);
    // The search goes up to the character and then down again, because the pose component may sit
    // in another branch of his hierarchy.
    ValidationExtensions::RequireInChildren(character, _protection);
}

void ProtectionState::OnTransition(IFsa<EasyTriggerRef>&, IState<EasyTriggerRef>* oldState,
                                   IState<EasyTriggerRef>* newState) {
    // Out first, then in: a self-transition keeps the pose.
    if (oldState == _state) _protection->IsActive = false;
    if (newState == _state) _protection->IsActive = true;
}

}  // namespace game
