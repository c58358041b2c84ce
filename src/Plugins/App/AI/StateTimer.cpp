/*
 * Adds up frame time while the machine is in its state and fires the trigger at the limit;
 * transitions into or out of the state restart the count.
 */
#include "Plugins/App/AI/StateTimer.h"

#include "Plugins/App/AI/StateLookup.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"

#include "Engine/Core/World.h"

namespace game {

void StateTimer::Awake() {
    RequireStateAndFsa(this, _state, _fsa);
}

void StateTimer::Update() {
    if (_fsa->CurrentState() != _state) return;
    _elapsedTime += GetWorld().GetTime().DeltaTime();
    if (_maxTime <= _elapsedTime) _fsa->Trigger(_finishTrigger);
}

void StateTimer::OnTransition(IFsa<EasyTriggerRef>&, IState<EasyTriggerRef>* oldState,
                              IState<EasyTriggerRef>* newState) {
    // A self-transition matches too and starts the wait afresh, while transitions between other
    // states change nothing.
    if (oldState == _state || newState == _state) _elapsedTime = 0.0f;
}

}  // namespace game
