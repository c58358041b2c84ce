/*
 * Locks while the automaton's current state is the one found above this component, compared by
 * identity.
 */
#include "Plugins/App/Animations/Locks/StateIkLock.h"

#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void StateIkLock::Awake() {
    ValidationExtensions::RequireInParent(this, _state);
    // Starts at the state, so it has to be found first.
    ValidationExtensions::RequireInParent(_state, _fsa);
}

bool StateIkLock::IsActive() const {
    return IsActiveAndEnabled() && _fsa->CurrentState() == _state;
}

}  // namespace game
