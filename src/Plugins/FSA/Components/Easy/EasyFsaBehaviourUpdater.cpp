/*
 * Sorts the gathered behaviours into two tables, per frame and per physics step, keyed by the
 * state they accept, so that a tick walks only the current state's list. The tables, built in
 * Awake, are just a first filter: the current state is checked again as a behaviour is invoked.
 * State changes arrive through a subscription held from OnEnable to OnDisable and go on to the
 * listeners.
 */
#include "Plugins/FSA/Components/Easy/EasyFsaBehaviourUpdater.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void EasyFsaBehaviourUpdater::Awake() {
    ValidationExtensions::Require(this, _fsa);
    const engine::GameObject& root = _fsa->GetGameObject();
    root.GetComponentsInChildren(_behaviours);
    root.GetComponentsInChildren(_stateChangeListeners);
    std::vector<State*> states;
    root.GetComponentsInChildren(states);
    for (const State* state : states) {
        // Both entries are made even if no behaviour accepts the state, so the lookup finds an
        // empty list instead of falling back to all behaviours.
        auto& perFrame = _acceptingBehaviours[state];
        auto& perStep = _acceptingFixedBehaviours[state];
        for (Behaviour* behaviour : _behaviours) {
            if (!behaviour->Accepts(state)) continue;
            // Read once here: a behaviour that starts to want updates later stays out of this
            // state's list.
            if (behaviour->UpdateEnabled()) perFrame.push_back(behaviour);
            if (behaviour->FixedUpdateEnabled()) perStep.push_back(behaviour);
        }
    }
}

void EasyFsaBehaviourUpdater::OnEnable() {
    _forwarder = _fsa->SubscribeStateChanged(
        [this](IFsa<EasyTriggerRef>&, const StateChangeArgs<EasyTriggerRef>& args) {
            ForwardStateChange(args);
        });
}

void EasyFsaBehaviourUpdater::OnDisable() {
    _fsa->UnsubscribeStateChanged(_forwarder);
}

void EasyFsaBehaviourUpdater::Update() {
    if (!_fsa->IsRunning() || !UpdateEnabled) return;
    const float deltaTime = GetWorld().GetTime().DeltaTime();
    // The list is picked once per tick, so a transition made midway does not switch to the new
    // state's list until the next tick.
    for (Behaviour* behaviour : BehavioursFor(_acceptingBehaviours))
        behaviour->TryInvokeUpdate(deltaTime, *_fsa);
}

void EasyFsaBehaviourUpdater::FixedUpdate() {
    if (!_fsa->IsRunning() || !FixedUpdateEnabled) return;
    const float deltaTime = GetWorld().GetTime().FixedDeltaTime();
    for (Behaviour* behaviour : BehavioursFor(_acceptingFixedBehaviours)) {
        behaviour->TryInvokeFixedUpdate(deltaTime, *_fsa);
    }
}

// A state that was not gathered gets every behaviour; each then checks itself.
const std::vector<EasyFsaBehaviourUpdater::Behaviour*>& EasyFsaBehaviourUpdater::BehavioursFor(
    const Table& table) const {
    const auto found = table.find(_fsa->CurrentState());
    return found != table.end() ? found->second : _behaviours;
}

void EasyFsaBehaviourUpdater::ForwardStateChange(const StateChangeArgs<EasyTriggerRef>& args) {
    if (!StateChangeEnabled) return;
    for (Listener* listener : _stateChangeListeners)
        listener->OnTransition(*_fsa, args.OldState, args.NewState);
}

}  // namespace game
