#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/EditorUtils/IFsaVisualizer.h"

namespace game {

// Placed beside a machine so the debug overlay draws it and can fire its triggers; the switches
// choose what the diagram shows. Without a machine set it takes the one on its own object when
// created, so adding it next to a machine is all it takes. Changes nothing of the machine by
// itself.
class EasyFsaVisualizer : public engine::Behaviour, public IFsaVisualizer {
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
    bool Describe(FsaDiagram& diagram) const override;
    // Any trigger named in the machine's transitions, while it runs.
    bool FireTrigger(std::string_view trigger) override;

protected:
    void Awake() override;

private:
    engine::Handle<EasyFsa> _fsa;
};

}  // namespace game
