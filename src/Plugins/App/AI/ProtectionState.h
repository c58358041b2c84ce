#pragma once

#include "Plugins/FSA/Components/Easy/EasyTrigger.h"
#include "Plugins/FSA/Components/ITransitionListener.h"

#include "Engine/Core/Behaviour.h"

namespace game {

class EasyFsa;
class EasyState;
class Protection;

// Holds the character's protective pose while the machine is in the state above it.
class ProtectionState : public engine::Behaviour, public ITransitionListener<EasyTriggerRef> {
public:
    void OnTransition(IFsa<EasyTriggerRef>& fsa, IState<EasyTriggerRef>* oldState,
                      IState<EasyTriggerRef>* newState) override;

protected:
    void Awake() override;

private:
    EasyState* _state = nullptr;
    EasyFsa* _fsa = nullptr;
    Protection* _protection = nullptr;
};

}  // namespace game
