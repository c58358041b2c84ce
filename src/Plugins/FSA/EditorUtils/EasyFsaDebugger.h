#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"

namespace game {

// Fires a chosen trigger into a machine from a debug button.
class EasyFsaDebugger : public engine::Behaviour {
public:
    void SetFsa(EasyFsa* fsa) { _fsa = fsa; }
    void SetTriggerToFire(EasyTriggerRef trigger) { _triggerToFire = trigger; }

    bool ShouldHideTriggerButton() const { return !_fsa || _triggerToFire == nullptr; }
    bool ShouldHideTriggerField() const { return !_fsa; }

    void FireTrigger();

private:
    engine::Handle<EasyFsa> _fsa;
    EasyTriggerRef _triggerToFire = nullptr;
};

}  // namespace game
