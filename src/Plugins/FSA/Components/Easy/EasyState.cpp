/*
 * Finds a trigger's target by walking the transition list from the front, comparing triggers by
 * address.
 */
#include "Plugins/FSA/Components/Easy/EasyState.h"

#include "Engine/Core/Errors.h"

namespace game {

bool EasyState::TriggersTransition(IFsa<EasyTriggerRef>&, const EasyTriggerRef& trigger,
                                   IState<EasyTriggerRef>*& newState) {
    newState = nullptr;
    for (const Transition& transition : _transitions) {
        if (transition.Trigger != trigger) continue;
        // An entry without a target would leave the machine with no state.
        EasyStateBase* target = transition.State.Get();
        // The first match decides even here: a later entry for the same trigger is not tried, and
        // newState is still null when the exception leaves.
        if (target == nullptr) {
            throw engine::InvalidOperationException("State " + Name() + " has no target state for trigger " +
                                                    (trigger != nullptr ? trigger->Name() : "null") + ".");
        }
        newState = target;
        return true;
    }
    return false;
}

}  // namespace game
