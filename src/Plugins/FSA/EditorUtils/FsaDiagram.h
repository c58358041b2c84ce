#pragma once

#include <string>
#include <vector>

namespace game {

// What the debug overlay shows of one automaton: its states, which is initial and current, and
// the transitions between them, each named by the trigger that takes it.
struct FsaDiagram {
    struct Transition {
        std::string Trigger;
        std::string Target;
    };
    struct StateRow {
        std::string Name;
        bool IsInitial = false;
        bool IsCurrent = false;
        bool IsTerminal = false;
        std::vector<Transition> Transitions;
    };

    std::string Machine;
    bool IsRunning = false;
    std::vector<StateRow> States;
};

}  // namespace game
