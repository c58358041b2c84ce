#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Log.h"
#include "Plugins/FSA/Fsa.h"

#include <array>
#include <memory>

namespace game {

// A scene component around an automaton. The automaton keeps running and
// changing state while the component is disabled; only the component's own
// events fall silent until it is enabled again.
template <typename TTrigger, typename TInitialState>
class FsaComponent : public engine::Behaviour, public IFsa<TTrigger> {
public:
    using typename IFsa<TTrigger>::NoticeHandler;
    using typename IFsa<TTrigger>::TriggerHandler;
    using typename IFsa<TTrigger>::StateChangeHandler;

    // Designer data, read when the component is created.
    TInitialState* SerializedInitialState() const { return _initialState.Get(); }
    void SetSerializedInitialState(TInitialState* state) { _initialState = state; }

    IState<TTrigger>* InitialState() const override { return _fsa ? _fsa->InitialState() : nullptr; }
    void SetInitialState(IState<TTrigger>* state) override {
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

    CallbackHandle SubscribeRan(NoticeHandler handler) override { return _ran.Subscribe(std::move(handler)); }
    void UnsubscribeRan(CallbackHandle handle) override { _ran.Unsubscribe(handle); }
    CallbackHandle SubscribeStopped(NoticeHandler handler) override { return _stopped.Subscribe(std::move(handler)); }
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
    void Awake() override {
        TInitialState* initial = _initialState.Get();
        _fsa = initial != nullptr ? std::make_unique<Fsa<TTrigger>>(initial) : std::make_unique<Fsa<TTrigger>>();
        OnAwaken();
    }

    void OnEnable() override {
        _forwarders = {
            _fsa->SubscribeRan([this](IFsa<TTrigger>&) { OnRan(); }),
            _fsa->SubscribeStopped([this](IFsa<TTrigger>&) { OnStopped(); }),
            _fsa->SubscribeTriggerReceived([this](IFsa<TTrigger>&, const TTrigger& trigger) { OnTriggerReceived(trigger); }),
            _fsa->SubscribeStateChanged(
                [this](IFsa<TTrigger>&, const StateChangeArgs<TTrigger>& args) { OnStateChanged(args); }),
        };
        OnEnabled();
    }

    void OnDisable() override {
        _fsa->UnsubscribeRan(_forwarders[0]);
        _fsa->UnsubscribeStopped(_forwarders[1]);
        _fsa->UnsubscribeTriggerReceived(_forwarders[2]);
        _fsa->UnsubscribeStateChanged(_forwarders[3]);
        OnDisabled();
    }

    virtual void OnAwaken() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnRan() { _ran.Raise(*this); }
    virtual void OnStopped() { _stopped.Raise(*this); }
    virtual void OnTriggerReceived(const TTrigger& trigger) { _triggerReceived.Raise(*this, trigger); }
    virtual void OnStateChanged(const StateChangeArgs<TTrigger>& args) { _stateChanged.Raise(*this, args); }

private:
    bool RequireInitialized() const {
        if (_fsa) return true;
        engine::log::Error(Name(), "FSA was not initialized yet.");
        return false;
    }

    engine::Handle<TInitialState> _initialState;
    std::unique_ptr<Fsa<TTrigger>> _fsa;
    std::array<CallbackHandle, 4> _forwarders{};
    CallbackList<IFsa<TTrigger>&> _ran;
    CallbackList<IFsa<TTrigger>&> _stopped;
    CallbackList<IFsa<TTrigger>&, const TTrigger&> _triggerReceived;
    CallbackList<IFsa<TTrigger>&, const StateChangeArgs<TTrigger>&> _stateChanged;
};

}  // namespace game
