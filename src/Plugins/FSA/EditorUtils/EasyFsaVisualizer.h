#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"

#include <string>
#include <vector>

namespace game {

// What the debug overlay shows of one machine: its states, which is initial
// and current, and the transitions between them.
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

// Placed beside a machine so the debug overlay draws it; the switches choose
// what the diagram shows. Changes nothing of the machine.
class EasyFsaVisualizer : public engine::Behaviour {
public:
    EasyFsa* Fsa() const { return _fsa.Get(); }
    void SetFsa(EasyFsa* fsa) { _fsa = fsa; }
    bool FsaIsNotAttached() const { return !_fsa; }

    bool ShowsEnabled = true;
    bool ShowsInitialState = true;
    bool ShowsCurrentState = true;
    bool ShowsAllStates = true;
    bool ShowsTransitions = true;

    // False when switched off or no machine is set. Before the machine is
    // created its designer-set initial state counts as initial.
    bool Describe(FsaDiagram& diagram) const;

private:
    engine::Handle<EasyFsa> _fsa;
};

}  // namespace game
