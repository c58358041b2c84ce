/*
 * Joins a scene component to the state interface and leaves it to subclasses to decide which
 * triggers lead where, with Trigger as the fixed frame around that choice.
 */
#pragma once

#include "Engine/Core/Behaviour.h"
#include "Plugins/FSA/Components/Easy/EasyTrigger.h"
#include "Plugins/FSA/IState.h"

namespace game {

// A state of a scene-built machine, on its own child object. Equality and
// hash are the component's identity.
class EasyStateBase : public engine::Behaviour, public IState<EasyTriggerRef> {
public:
    bool IsTerminal() const override { return _isTerminal; }
    void SetIsTerminal(bool isTerminal) { _isTerminal = isTerminal; }

    bool Trigger(IFsa<EasyTriggerRef>& fsa, const EasyTriggerRef& trigger,
                 IState<EasyTriggerRef>*& newState) override;

    CallbackHandle SubscribeTriggerReceived(TriggerReceivedHandler handler) override;
    void UnsubscribeTriggerReceived(CallbackHandle handle) override;

protected:
    // Returns true to move to newState; this base version sets it to null and returns false.
    // Override this rather than Trigger to keep the event.
    virtual bool TriggersTransition(IFsa<EasyTriggerRef>& fsa, const EasyTriggerRef& trigger,
                                    IState<EasyTriggerRef>*& newState);
    // An override that does not call this version silences the state's subscribers.
    virtual void OnTriggerReceived(IFsa<EasyTriggerRef>& fsa, const EasyTriggerRef& trigger);

private:
    bool _isTerminal = false;
    CallbackList<IState<EasyTriggerRef>&, const TriggerArgs<EasyTriggerRef>&> _triggerReceived;
};

}  // namespace game
