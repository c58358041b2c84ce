#pragma once

#include "Engine/Core/Handle.h"
#include "Plugins/FSA/Components/Easy/EasyStateBase.h"

#include <span>
#include <vector>

namespace game {

// A state listing its transitions as (trigger asset, target state) pairs; the
// first entry for a trigger wins.
class EasyState : public EasyStateBase {
public:
    struct Transition {
        EasyTriggerRef Trigger = nullptr;
        engine::Handle<EasyStateBase> State;
    };

    std::span<const Transition> Transitions() const { return _transitions; }
    void AddTransition(EasyTriggerRef trigger, EasyStateBase* state) {
        _transitions.push_back({trigger, state});
    }

protected:
    bool TriggersTransition(IFsa<EasyTriggerRef>& fsa, const EasyTriggerRef& trigger,
                            IState<EasyTriggerRef>*& newState) override;

private:
    std::vector<Transition> _transitions;
};

}  // namespace game
