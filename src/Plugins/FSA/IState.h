/*
 * Declares a state as a machine sees it: it takes a trigger and answers whether to move and where.
 */
#pragma once

#include "Plugins/FSA/CallbackList.h"
#include "Plugins/FSA/TriggerArgs.h"

namespace game {

template <typename T>
class IFsa;

template <typename T>
class IState {
public:
    using TriggerReceivedHandler = std::function<void(IState<T>& sender, const TriggerArgs<T>& args)>;

    virtual ~IState() = default;

    // Fsa only reports this; reaching a terminal state does not stop it.
    virtual bool IsTerminal() const = 0;
    // True when the automaton moves to `newState`.
    virtual bool Trigger(IFsa<T>& fsa, const T& trigger, IState<T>*& newState) = 0;
    virtual CallbackHandle SubscribeTriggerReceived(TriggerReceivedHandler handler) = 0;
    virtual void UnsubscribeTriggerReceived(CallbackHandle handle) = 0;
};

}  // namespace game
