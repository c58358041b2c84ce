/*
 * Implements the common part of a state: the terminal flag, the listeners and the fixed course of
 * Trigger. Subclasses supply only the decision, in HandleTrigger.
 */
#pragma once

#include "Plugins/FSA/IState.h"

namespace game {

// Every state follows one template: decide, then tell its own listeners that
// the trigger arrived (moved or not), then answer.
template <typename T>
class State : public IState<T> {
public:
    using typename IState<T>::TriggerReceivedHandler;

    bool IsTerminal() const override { return _isTerminal; }

    bool Trigger(IFsa<T>& fsa, const T& trigger, IState<T>*& newState) override {
        const bool moved = HandleTrigger(fsa, trigger, newState);
        // Fsa changes its current state only after this call returns, so a listener that asks it
        // still sees the old one.
        _triggerReceived.Raise(*this, TriggerArgs<T>{&fsa, trigger});
        return moved;
    }

    CallbackHandle SubscribeTriggerReceived(TriggerReceivedHandler handler) override {
        return _triggerReceived.Subscribe(std::move(handler));
    }
    void UnsubscribeTriggerReceived(CallbackHandle handle) override { _triggerReceived.Unsubscribe(handle); }

protected:
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    void SetIsTerminal(bool isTerminal) { _isTerminal = isTerminal; }

    // Return true with the target in state, or false to stay; Fsa throws on true with null.
    virtual bool HandleTrigger(IFsa<T>& fsa, const T& trigger, IState<T>*& state) = 0;

private:
    bool _isTerminal = false;
    CallbackList<IState<T>&, const TriggerArgs<T>&> _triggerReceived;
};

}  // namespace game
