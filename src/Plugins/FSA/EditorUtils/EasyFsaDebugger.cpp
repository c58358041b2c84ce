/*
 * Checks what a manual trigger needs, in order, and logs the first thing missing instead of
 * firing.
 */
#include "Plugins/FSA/EditorUtils/EasyFsaDebugger.h"

#include "Engine/Core/Log.h"

namespace game {

void EasyFsaDebugger::FireTrigger() {
    EasyFsa* fsa = _fsa.Get();
    if (fsa == nullptr) {
        engine::log::Error(Name(), "FSA is not attached.");
        return;
    }
    if (_triggerToFire == nullptr) {
        engine::log::Error(Name(), "Trigger is not set.");
        return;
    }
    if (!fsa->IsRunning()) {
        engine::log::Warning(Name(), "FSA is not running.");
        return;
    }
    // Logged before firing, so this line precedes whatever the transition itself logs. It shows
    // the asset's own name, not an overriding one.
    engine::log::Info(Name(), "Firing trigger {}...", _triggerToFire->Name());
    fsa->Trigger(_triggerToFire);
}

}  // namespace game
