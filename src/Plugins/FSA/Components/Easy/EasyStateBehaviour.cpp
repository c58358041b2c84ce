/*
 * Runs a behaviour's hook only if it is enabled, wants that kind of tick and accepts the machine's
 * current state, read afresh at each call.
 */
#include "Plugins/FSA/Components/Easy/EasyStateBehaviour.h"

namespace game {

void EasyStateBehaviour::TryInvokeUpdate(float deltaTime, IFsa<EasyTriggerRef>& fsa) {
    if (_enabled && UpdateEnabled() && Accepts(fsa.CurrentState())) OnUpdate(deltaTime, fsa);
}

void EasyStateBehaviour::TryInvokeFixedUpdate(float deltaTime, IFsa<EasyTriggerRef>& fsa) {
    if (_enabled && FixedUpdateEnabled() && Accepts(fsa.CurrentState())) OnFixedUpdate(deltaTime, fsa);
}

bool EasyStateBehaviour::Accepts(const IState<EasyTriggerRef>* state) const {
    // An empty list accepts no state.
    return _acceptedStates.Contains(state);
}

}  // namespace game
