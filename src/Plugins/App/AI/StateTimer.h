#pragma once

#include "Plugins/App/Shared/IInitializable.h"
#include "Plugins/FSA/Components/Easy/EasyTrigger.h"
#include "Plugins/FSA/Components/ITransitionListener.h"

#include "Engine/Core/Behaviour.h"

namespace game {

class EasyFsa;
class EasyState;

// Fires its trigger once the machine has been in the state above it for maxTime, and again every
// frame until the state is left.
class StateTimer : public engine::Behaviour,
                   public IInitializable,
                   public ITransitionListener<EasyTriggerRef> {
public:
    StateTimer(float maxTime, EasyTriggerRef finishTrigger)
        : _maxTime(maxTime), _finishTrigger(finishTrigger) {}

    float ElapsedTime() const { return _elapsedTime; }

    void OnTransition(IFsa<EasyTriggerRef>& fsa, IState<EasyTriggerRef>* oldState,
                      IState<EasyTriggerRef>* newState) override;
    void Initialize() override { _elapsedTime = 0.0f; }

protected:
    void Awake() override;
    void Update() override;

private:
    float _maxTime;
    EasyTriggerRef _finishTrigger;
    EasyState* _state = nullptr;
    EasyFsa* _fsa = nullptr;
    float _elapsedTime = 0.0f;
};

}  // namespace game
