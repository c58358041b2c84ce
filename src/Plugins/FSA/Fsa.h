#pragma once

#include "Engine/Core/Errors.h"
#include "Plugins/FSA/FsaEventSource.h"
#include "Plugins/FSA/IState.h"

namespace game {

// A trigger goes to the current state, which decides whether and where the
// automaton moves. No queue: handlers that trigger, stop or run again are
// served at once, nested in the call that raised them. Its events are raised
// directly: a trigger pays for no calls through the vtable but the state's.
template <typename T>
class Fsa : public FsaEventSource<T> {
public:
    Fsa() = default;
    explicit Fsa(IState<T>* initialState) : _initialState(initialState) {
        if (initialState == nullptr) throw engine::ArgumentNullException("initialState");
    }
    Fsa(const Fsa&) = delete;
    Fsa& operator=(const Fsa&) = delete;

    IState<T>* InitialState() const override { return _initialState; }

    void SetInitialState(IState<T>* state) override {
        if (_isRunning) {
            throw engine::InvalidOperationException("Initial state cannot be changed when FSA is running.");
        }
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
        this->RaiseRan();
        this->RaiseStateChanged(StateChangeArgs<T>{nullptr, _currentState});
    }

    void Stop() override {
        if (!_isRunning) return;
        _isRunning = false;
        this->RaiseStopped();
    }

    void Trigger(const T& trigger) override {
        if (!_isRunning) return;
        IState<T>* newState = nullptr;
        if (_currentState->Trigger(*this, trigger, newState)) {
            // A running automaton always has a state to hand the next trigger to.
            if (newState == nullptr) ThrowMovedToNoState();
            IState<T>* oldState = _currentState;
            _currentState = newState;
            this->RaiseStateChanged(StateChangeArgs<T>{oldState, newState});
        }
        this->RaiseTriggerReceived(trigger);
    }

private:
    // Out of line, so the trigger path keeps only the test.
    [[noreturn, gnu::cold, gnu::noinline]] static void ThrowMovedToNoState() {
        throw engine::InvalidOperationException("The current state moved the FSA to no state.");
    }

    IState<T>* _initialState = nullptr;
    IState<T>* _currentState = nullptr;
    bool _isRunning = false;
};

}  // namespace game
