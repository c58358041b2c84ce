#pragma once

#include "Plugins/FSA/Components/Easy/EasyTransitionListener.h"

namespace game {

// Stops the machine as it enters a terminal state, inside its StateChanged,
// so Stopped comes before that trigger's TriggerReceived.
class EasyFsaTerminalStopper : public EasyTransitionListener {
protected:
    bool AcceptsNew(const State* newState) const override {
        return EasyTransitionListener::AcceptsNew(newState) && newState != nullptr && newState->IsTerminal();
    }
    void TransitionAction(IFsa<EasyTriggerRef>& fsa, State*, State*) override { fsa.Stop(); }
};

}  // namespace game
