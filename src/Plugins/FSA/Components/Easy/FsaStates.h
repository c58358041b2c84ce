#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"

namespace game {

// Marks a machine's object and names its run-away state for the character's
// state bus.
class FsaStates : public engine::Component {
public:
    EasyState* RunAwayState() const { return _runAwayState.Get(); }
    void SetRunAwayState(EasyState* state) { _runAwayState = state; }

    // Found on the same object on first read when not set.
    EasyFsa* Fsa() {
        if (!_fsa) _fsa = GetComponent<EasyFsa>();
        return _fsa.Get();
    }
    void SetFsa(EasyFsa* fsa) { _fsa = fsa; }

private:
    engine::Handle<EasyState> _runAwayState;
    engine::Handle<EasyFsa> _fsa;
};

}  // namespace game
