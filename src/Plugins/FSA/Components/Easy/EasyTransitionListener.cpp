/*
 * Lets a transition through to the action only if both its old and new states pass.
 */
#include "Plugins/FSA/Components/Easy/EasyTransitionListener.h"

namespace game {

void EasyTransitionListener::OnTransition(IFsa<EasyTriggerRef>& fsa, State* oldState, State* newState) {
    if (AcceptsOld(oldState) && AcceptsNew(newState)) TransitionAction(fsa, oldState, newState);
}

bool EasyTransitionListener::AcceptsOld(const State* oldState) const {
    // With AcceptAnyOld off, the first entry of a run is refused, since the list never contains
    // its null old state.
    return AcceptAnyOld || _acceptedOldStates.Contains(oldState);
}

bool EasyTransitionListener::AcceptsNew(const State* newState) const {
    return AcceptAnyNew || _acceptedNewStates.Contains(newState);
}

}  // namespace game
