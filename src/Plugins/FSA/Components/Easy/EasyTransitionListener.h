/*
 * Gives components a base for acting on chosen transitions, and a variant that also narrows them
 * by the C++ types of the states. OnTransition asks both filters, then calls TransitionAction. In
 * the typed variant that call casts both states and goes on to a typed overload.
 */
#pragma once

#include "Engine/Core/Behaviour.h"
#include "Plugins/FSA/Components/Easy/EasyStateList.h"
#include "Plugins/FSA/Components/ITransitionListener.h"
#include "Plugins/FSA/IFsa.h"

namespace game {

// Reacts to the machine's transitions, filtered by old and new state.
class EasyTransitionListener : public engine::Behaviour, public ITransitionListener<EasyTriggerRef> {
public:
    using State = IState<EasyTriggerRef>;

    // While true, the list of old states is ignored but keeps its entries.
    bool AcceptAnyOld = true;
    bool AcceptAnyNew = true;

    void OnTransition(IFsa<EasyTriggerRef>& fsa, State* oldState, State* newState) override;

    void AddAcceptedOldState(EasyStateBase* state) { _acceptedOldStates.Add(state); }
    void RemoveAcceptedOldState(EasyStateBase* state) { _acceptedOldStates.Remove(state); }
    void AddAcceptedNewState(EasyStateBase* state) { _acceptedNewStates.Add(state); }
    void RemoveAcceptedNewState(EasyStateBase* state) { _acceptedNewStates.Remove(state); }

protected:
    virtual void TransitionAction(IFsa<EasyTriggerRef>& fsa, State* oldState, State* newState) = 0;
    virtual bool AcceptsOld(const State* oldState) const;
    // An override can add a condition to the list check, as EasyFsaTerminalStopper does.
    virtual bool AcceptsNew(const State* newState) const;

private:
    EasyStateList _acceptedOldStates;
    EasyStateList _acceptedNewStates;
};

namespace typed {

// Runs the typed action only when both states are of the listed kinds.
template <typename TOld, typename TNew>
class EasyTransitionListener : public game::EasyTransitionListener {
protected:
    // TOld and TNew cannot both be the plain State, or the two overloads would have the same
    // signature.
    virtual void TransitionAction(IFsa<EasyTriggerRef>& fsa, TOld* oldState, TNew* newState) = 0;

    void TransitionAction(IFsa<EasyTriggerRef>& fsa, State* oldState, State* newState) final {
        // A null state casts to null, so the first entry of a run never reaches the typed action.
        auto* typedOld = dynamic_cast<TOld*>(oldState);
        auto* typedNew = dynamic_cast<TNew*>(newState);
        if (typedOld != nullptr && typedNew != nullptr) TransitionAction(fsa, typedOld, typedNew);
    }
};

}  // namespace typed
}  // namespace game
