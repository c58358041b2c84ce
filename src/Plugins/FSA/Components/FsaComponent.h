/*
 * Wraps an automaton as a component: Awake builds it from the serialized initial state, and the
 * public calls are passed on to it. While the component is enabled, the automaton's four events go
 * through overridable hooks to the component's own subscribers. Before Awake there is no
 * automaton, so queries answer null or false, while Run, Stop and Trigger log an error and do
 * nothing else.
 */
#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Log.h"
#include "Plugins/FSA/Fsa.h"
#include "Plugins/FSA/FsaEventSource.h"

#include <array>
#include <memory>

namespace game {

// A scene component around an automaton. The automaton keeps running and
// changing state while the component is disabled; only the component's own
// events fall silent until it is enabled again.
template <typename TTrigger, typename TInitialState>
class FsaComponent : public engine::Behaviour, public FsaEventSource<TTrigger> {
public:
    // Designer data, read when the component is created.
    TInitialState* SerializedInitialState() const { return _initialState.Get(); }
    // Has no effect on the automaton once Awake has read the value; use SetInitialState from then
    // on.
    void SetSerializedInitialState(TInitialState* state) { _initialState = state; }

    IState<TTrigger>* InitialState() const override { return _fsa ? _fsa->InitialState() : nullptr; }
    void SetInitialState(IState<TTrigger>* state) override {
        // Before Awake the state is not kept for later.
        if (_fsa) _fsa->SetInitialState(state);
    }
    IState<TTrigger>* CurrentState() const override { return _fsa ? _fsa->CurrentState() : nullptr; }
    bool IsRunning() const override { return _fsa && _fsa->IsRunning(); }
    bool IsInTerminalState() const override { return _fsa && _fsa->IsInTerminalState(); }

    void Run() override {
        if (RequireInitialized()) _fsa->Run();
    }
    void Stop() override {
        if (RequireInitialized()) _fsa->Stop();
    }
    void Trigger(const TTrigger& trigger) override {
        if (RequireInitialized()) _fsa->Trigger(trigger);
    }

protected:
    void Awake() override {
        TInitialState* initial = _initialState.Get();
        _fsa =
            initial != nullptr ? std::make_unique<Fsa<TTrigger>>(initial) : std::make_unique<Fsa<TTrigger>>();
        // Called once the automaton exists, so an override can already use it.
        OnAwaken();
    }

    void OnEnable() override {
        // The order matters, because OnDisable unsubscribes by index: 0 ran, 1 stopped, 2 trigger
        // received, 3 state changed.
        _forwarders = {
            _fsa->SubscribeRan([this](IFsa<TTrigger>&) { OnRan(); }),
            _fsa->SubscribeStopped([this](IFsa<TTrigger>&) { OnStopped(); }),
            _fsa->SubscribeTriggerReceived(
                [this](IFsa<TTrigger>&, const TTrigger& trigger) { OnTriggerReceived(trigger); }),
            _fsa->SubscribeStateChanged(
                [this](IFsa<TTrigger>&, const StateChangeArgs<TTrigger>& args) { OnStateChanged(args); }),
        };
        // Comes after subscribing, so that a machine run from this hook already reaches OnRan.
        OnEnabled();
    }

    void OnDisable() override {
        _fsa->UnsubscribeRan(_forwarders[0]);
        _fsa->UnsubscribeStopped(_forwarders[1]);
        _fsa->UnsubscribeTriggerReceived(_forwarders[2]);
        _fsa->UnsubscribeStateChanged(_forwarders[3]);
        // The forwarders are gone by now, so stopping the machine from this hook does not reach
        // OnStopped.
        OnDisabled();
    }

    virtual void OnAwaken() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    // This hook and the next three raise the component's public events. An override that skips the
    // base call hides that event from outside subscribers.
    virtual void OnRan() { this->RaiseRan(); }
    virtual void OnStopped() { this->RaiseStopped(); }
    virtual void OnTriggerReceived(const TTrigger& trigger) { this->RaiseTriggerReceived(trigger); }
    virtual void OnStateChanged(const StateChangeArgs<TTrigger>& args) { this->RaiseStateChanged(args); }

private:
    bool RequireInitialized() const {
        if (_fsa) return true;
        engine::log::Error(Name(), "FSA was not initialized yet.");
        return false;
    }

    engine::Handle<TInitialState> _initialState;
    std::unique_ptr<Fsa<TTrigger>> _fsa;
    std::array<CallbackHandle, 4> _forwarders{};
};

}  // namespace game
