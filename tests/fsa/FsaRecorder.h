/*
 * Shared helpers for the state machine tests: string triggers, states that carry a name, and a
 * recorder that turns events into text. The recorder subscribes to the machine when it is built,
 * while states are added one at a time through Watch, and both write to the same list.
 */
#pragma once

#include "Plugins/FSA/ConfigurableState.h"
#include "Plugins/FSA/Fsa.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fsa_test {

using Trigger = std::string;
using Machine = game::Fsa<Trigger>;
using StateBase = game::IState<Trigger>;

class NamedState : public game::ConfigurableState<Trigger> {
public:
    explicit NamedState(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

// Gives "null" for no state and "?" for a state that is not a NamedState, so expected event texts
// can be written for each of these cases.
inline std::string NameOf(const StateBase* state) {
    if (state == nullptr) return "null";
    const auto* named = dynamic_cast<const NamedState*>(state);
    return named != nullptr ? named->Name : "?";
}

// Writes every event of a machine and of its states into one list, so a test
// can compare the exact order.
class FsaRecorder {
public:
    // The callbacks capture this, so the recorder must stay at its address for as long as the
    // machine can raise events.
    explicit FsaRecorder(Machine& fsa) {
        fsa.SubscribeRan([this](game::IFsa<Trigger>&) { Events.push_back("Ran"); });
        fsa.SubscribeStopped([this](game::IFsa<Trigger>&) { Events.push_back("Stopped"); });
        fsa.SubscribeTriggerReceived([this](game::IFsa<Trigger>&, const Trigger& trigger) {
            Events.push_back("TriggerReceived(" + trigger + ")");
        });
        fsa.SubscribeStateChanged([this](game::IFsa<Trigger>&, const game::StateChangeArgs<Trigger>& args) {
            Events.push_back("StateChanged(" + NameOf(args.OldState) + "," + NameOf(args.NewState) + ")");
        });
    }

    void Watch(NamedState& state) {
        state.SubscribeTriggerReceived([this](StateBase& sender, const game::TriggerArgs<Trigger>& args) {
            Events.push_back(NameOf(&sender) + ".TriggerReceived(" + args.Trigger + ")");
        });
    }

    std::vector<std::string> Events;
};

}  // namespace fsa_test
