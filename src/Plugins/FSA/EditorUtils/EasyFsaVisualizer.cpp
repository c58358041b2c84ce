/*
 * Builds the overlay's diagram of one machine and fires its triggers by name. Awake fills the
 * machine handle from the same object only if none was set before. Describe and FireTrigger then
 * each collect the state components under the machine's object afresh, so nothing is cached
 * between calls.
 */
#include "Plugins/FSA/EditorUtils/EasyFsaVisualizer.h"

#include "Engine/Core/GameObject.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"

namespace game {
namespace {

// A state that is null or not a component gives an empty name, since the cast then yields null.
std::string StateName(const IState<EasyTriggerRef>* state) {
    const auto* component = dynamic_cast<const engine::Component*>(state);
    return component != nullptr ? component->GetGameObject().Name() : std::string();
}

}  // namespace

void EasyFsaVisualizer::Awake() {
    if (!_fsa) _fsa = GetGameObject().GetComponent<EasyFsa>();
}

bool EasyFsaVisualizer::Describe(FsaDiagram& diagram) const {
    EasyFsa* fsa = _fsa.Get();
    if (!Enabled() || !ShowsEnabled || fsa == nullptr) return false;
    // The caller may pass a diagram already filled for another machine; without this reset its
    // rows would stay.
    diagram = {};
    diagram.Machine = fsa->GetGameObject().Name();
    diagram.IsRunning = fsa->IsRunning();

    const IState<EasyTriggerRef>* initial = fsa->InitialState();
    if (initial == nullptr) initial = fsa->SerializedInitialState();
    const IState<EasyTriggerRef>* current = fsa->CurrentState();

    std::vector<EasyStateBase*> states;
    fsa->GetGameObject().GetComponentsInChildren(states, true);
    for (const EasyStateBase* state : states) {
        const bool isInitial = ShowsInitialState && state == initial;
        // Turning ShowsCurrentState off also removes the overlay's Fire buttons, because those are
        // drawn only on rows with IsCurrent set. With ShowsAllStates off too, only the initial
        // state can still get a row.
        const bool isCurrent = ShowsCurrentState && state == current;
        if (!ShowsAllStates && !isInitial && !isCurrent) continue;
        FsaDiagram::StateRow row;
        row.Name = StateName(state);
        row.IsInitial = isInitial;
        row.IsCurrent = isCurrent;
        row.IsTerminal = state->IsTerminal();
        if (const auto* easy = dynamic_cast<const EasyState*>(state); easy != nullptr && ShowsTransitions) {
            for (const EasyState::Transition& transition : easy->Transitions()) {
                row.Transitions.push_back({transition.Trigger != nullptr ? transition.Trigger->Name() : "",
                                           StateName(transition.State.Get())});
            }
        }
        diagram.States.push_back(std::move(row));
    }
    return true;
}

bool EasyFsaVisualizer::FireTrigger(std::string_view trigger) {
    EasyFsa* fsa = _fsa.Get();
    if (fsa == nullptr || !fsa->IsRunning()) return false;
    std::vector<EasyState*> states;
    fsa->GetGameObject().GetComponentsInChildren(states, true);
    for (const EasyState* state : states) {
        for (const EasyState::Transition& transition : state->Transitions()) {
            // The name serves only to find the trigger object that the machine takes. Transitions
            // without a trigger are skipped before their name is read.
            if (transition.Trigger == nullptr || transition.Trigger->Name() != trigger) continue;
            fsa->Trigger(transition.Trigger);
            return true;
        }
    }
    return false;
}

}  // namespace game
