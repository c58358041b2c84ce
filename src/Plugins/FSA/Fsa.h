#pragma once

#include "Engine/Core/Errors.h"
#include "Plugins/FSA/IFsa.h"
#include "Plugins/FSA/IState.h"

namespace game {

// A trigger goes to the current state, which decides whether and where the
// automaton moves. No queue: handlers that trigger, stop or run again are
// served at once, nested in the call that raised them.
template <typename T>
class Fsa : public IFsa<T> {
public:
    using typename IFsa<T>::NoticeHandler;
    using typename IFsa<T>::TriggerHandler;
    using typename IFsa<T>::StateChangeHandler;

    Fsa() = default;
    explicit Fsa(IState<T>* initialState) : _initialState(initialState) {
        if (initialState == nullptr) throw engine::ArgumentNullException("initialState");
    }
    Fsa(const Fsa&) = delete;
    Fsa& operator=(const Fsa&) = delete;

    IState<T>* InitialState() const override { return _initialState; }

    void SetInitialState(IState<T>* state) override {
        if (_isRunning)
            throw engine::InvalidOperationException("Initial state cannot be changed when FSA is running.");
        _initialState = state;
    }

    IState<T>* CurrentState() const override { return _currentState; }
    bool IsRunning() const override { return _isRunning; }
    bool IsInTerminalState() const override {
        return _currentState != nullptr && _currentState->IsTerminal();
    }

    void Run() override {
        if (_isRunning) return;
        if (_initialState == nullptr) throw engine::InvalidOperationException("Initial state is not set.");
        _isRunning = true;
        _currentState = _initialState;
        OnRan();
        OnStateChanged(nullptr, _currentState);
    }

    void Stop() override {
        if (!_isRunning) return;
        _isRunning = false;
        OnStopped();
    }

    void Trigger(const T& trigger) override {
        if (!_isRunning) return;
        IState<T>* newState = nullptr;
        if (_currentState->Trigger(*this, trigger, newState)) {
            // A running automaton always has a state to hand the next trigger to.
            if (newState == nullptr) {
                throw engine::InvalidOperationException("The current state moved the FSA to no state.");
            }
            IState<T>* oldState = _currentState;
            _currentState = newState;
            OnStateChanged(oldState, newState);
        }
        OnTriggerReceived(trigger);
    }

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
    virtual void OnRan() { _ran.Raise(*this); }
    virtual void OnStopped() { _stopped.Raise(*this); }
    virtual void OnTriggerReceived(const T& trigger) { _triggerReceived.Raise(*this, trigger); }
    virtual void OnStateChanged(IState<T>* oldState, IState<T>* newState) {
        _stateChanged.Raise(*this, StateChangeArgs<T>{oldState, newState});
    }

private:
    IState<T>* _initialState = nullptr;
    IState<T>* _currentState = nullptr;
    bool _isRunning = false;
    CallbackList<IFsa<T>&> _ran;
    CallbackList<IFsa<T>&> _stopped;
    CallbackList<IFsa<T>&, const T&> _triggerReceived;
    CallbackList<IFsa<T>&, const StateChangeArgs<T>&> _stateChanged;
};

}  // namespace game
