/*
 * Answers a trigger in two steps: the overridable TriggersTransition picks the target, then the
 * state's own event is raised, whether or not the machine is to move.
 */
#include "Plugins/FSA/Components/Easy/EasyStateBase.h"

namespace game {

bool EasyStateBase::Trigger(IFsa<EasyTriggerRef>& fsa, const EasyTriggerRef& trigger,
                            IState<EasyTriggerRef>*& newState) {
    const bool moved = TriggersTransition(fsa, trigger, newState);
    // Handlers run before the caller gets the result, so before it can act on newState. If
    // TriggersTransition throws, the event is not raised.
    OnTriggerReceived(fsa, trigger);
    return moved;
}

CallbackHandle EasyStateBase::SubscribeTriggerReceived(TriggerReceivedHandler handler) {
    return _triggerReceived.Subscribe(std::move(handler));
}

void EasyStateBase::UnsubscribeTriggerReceived(CallbackHandle handle) {
    _triggerReceived.Unsubscribe(handle);
}

bool EasyStateBase::TriggersTransition(IFsa<EasyTriggerRef>&, const EasyTriggerRef&,
                                       IState<EasyTriggerRef>*& newState) {
    newState = nullptr;
    return false;
}

void EasyStateBase::OnTriggerReceived(IFsa<EasyTriggerRef>& fsa, const EasyTriggerRef& trigger) {
    _triggerReceived.Raise(*this, TriggerArgs<EasyTriggerRef>{&fsa, trigger});
}

}  // namespace game
