/*
 * Keeps one callback list per machine event and implements the subscribing half of IFsa on top of
 * them. Outside code can only subscribe and unsubscribe; the derived machine chooses when to call
 * the protected Raise methods. Since each event has its own list, a handle must go back to the
 * Unsubscribe of the event it came from.
 */
#pragma once

#include "Plugins/FSA/CallbackList.h"
#include "Plugins/FSA/IFsa.h"

namespace game {

// The four events of a machine, for every kind of machine to raise with
// itself as sender.
template <typename T>
class FsaEventSource : public IFsa<T> {
public:
    using typename IFsa<T>::NoticeHandler;
    using typename IFsa<T>::TriggerHandler;
    using typename IFsa<T>::StateChangeHandler;

    CallbackHandle SubscribeRan(NoticeHandler handler) override { return _ran.Subscribe(std::move(handler)); }
    void UnsubscribeRan(CallbackHandle handle) override { _ran.Unsubscribe(handle); }
    CallbackHandle SubscribeStopped(NoticeHandler handler) override {
        return _stopped.Subscribe(std::move(handler));
    }
    void UnsubscribeStopped(CallbackHandle handle) override { _stopped.Unsubscribe(handle); }
    CallbackHandle SubscribeTriggerReceived(TriggerHandler handler) override {
        return _triggerReceived.Subscribe(std::move(handler));
    }
    void UnsubscribeTriggerReceived(CallbackHandle handle) override { _triggerReceived.Unsubscribe(handle); }
    CallbackHandle SubscribeStateChanged(StateChangeHandler handler) override {
        return _stateChanged.Subscribe(std::move(handler));
    }
    void UnsubscribeStateChanged(CallbackHandle handle) override { _stateChanged.Unsubscribe(handle); }

protected:
    FsaEventSource() = default;

    // The sender goes out as IFsa, so a handler can query or drive the machine while it is being
    // told.
    void RaiseRan() { _ran.Raise(*this); }
    void RaiseStopped() { _stopped.Raise(*this); }
    void RaiseTriggerReceived(const T& trigger) { _triggerReceived.Raise(*this, trigger); }
    // Fsa passes a temporary here, so a handler that needs the arguments after it returns must
    // copy them.
    void RaiseStateChanged(const StateChangeArgs<T>& args) { _stateChanged.Raise(*this, args); }

private:
    CallbackList<IFsa<T>&> _ran;
    CallbackList<IFsa<T>&> _stopped;
    CallbackList<IFsa<T>&, const T&> _triggerReceived;
    CallbackList<IFsa<T>&, const StateChangeArgs<T>&> _stateChanged;
};

}  // namespace game
