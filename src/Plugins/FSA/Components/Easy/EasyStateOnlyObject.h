/*
 * Sets an object's active flag at each reported transition, using the new state, a list of states
 * and the mode. A listed state gives the value of IsActive and an unlisted one that of IsInactive.
 * Nothing is applied before the first transition.
 */
#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Plugins/FSA/Components/Easy/EasyStateList.h"
#include "Plugins/FSA/Components/ITransitionListener.h"
#include "Plugins/FSA/IFsa.h"

#include <cstdint>

namespace game {

// Shows an object only in some states (Active) or hides it only in them
// (Inactive).
class EasyStateOnlyObject : public engine::Behaviour, public ITransitionListener<EasyTriggerRef> {
public:
    enum class Mode : std::int32_t { Active = 0, Inactive = 1 };

    void SetMode(Mode mode) { _mode = mode; }
    void SetTargetObject(engine::GameObject* target) { _targetObject = target; }
    void AddState(EasyStateBase* state) { _states.Add(state); }

    bool IsActive() const { return _mode == Mode::Active; }
    bool IsInactive() const { return _mode == Mode::Inactive; }

    void OnTransition(IFsa<EasyTriggerRef>& fsa, IState<EasyTriggerRef>* oldState,
                      IState<EasyTriggerRef>* newState) override;

private:
    // With this default and an empty list, a transition to any state shows the object.
    Mode _mode = Mode::Inactive;
    engine::Handle<engine::GameObject> _targetObject;
    EasyStateList _states;
};

}  // namespace game
