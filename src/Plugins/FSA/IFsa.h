/*
 * Declares how callers drive a machine and listen to it. Each Subscribe returns the handle that
 * the matching Unsubscribe takes back.
 */
#pragma once

#include "Plugins/FSA/CallbackList.h"
#include "Plugins/FSA/StateChangeArgs.h"

namespace game {

// A forward declaration is enough for pointers, and it keeps this header and IState.h from
// including each other.
template <typename T>
class IState;

template <typename T>
class IFsa {
public:
    using NoticeHandler = std::function<void(IFsa<T>& sender)>;
    using TriggerHandler = std::function<void(IFsa<T>& sender, const T& trigger)>;
    using StateChangeHandler = std::function<void(IFsa<T>& sender, const StateChangeArgs<T>& args)>;

    virtual ~IFsa() = default;

    virtual IState<T>* InitialState() const = 0;
    virtual void SetInitialState(IState<T>* state) = 0;
    // In Fsa this is null before the first run and keeps the last state after Stop.
    virtual IState<T>* CurrentState() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsInTerminalState() const = 0;
    virtual void Run() = 0;
    virtual void Stop() = 0;
    // Fsa ignores triggers while stopped, and raises StateChanged before TriggerReceived.
    virtual void Trigger(const T& trigger) = 0;

    virtual CallbackHandle SubscribeRan(NoticeHandler handler) = 0;
    virtual void UnsubscribeRan(CallbackHandle handle) = 0;
    virtual CallbackHandle SubscribeStopped(NoticeHandler handler) = 0;
    virtual void UnsubscribeStopped(CallbackHandle handle) = 0;
    virtual CallbackHandle SubscribeTriggerReceived(TriggerHandler handler) = 0;
    virtual void UnsubscribeTriggerReceived(CallbackHandle handle) = 0;
    virtual CallbackHandle SubscribeStateChanged(StateChangeHandler handler) = 0;
    virtual void UnsubscribeStateChanged(CallbackHandle handle) = 0;
};

}  // namespace game
