/*
 * Checks at creation that this component comes after the machine and its updater, then stops and
 * reruns a machine that is already running on enable.
 */
#include "Plugins/App/AI/FsaInitializer.h"

#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Components/Easy/EasyFsaBehaviourUpdater.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"

namespace game {

void FsaInitializer::Awake() {
    ValidationExtensions::Require(this, _fsa);
    const engine::GameObject& object = GetGameObject();
    bool machineBefore = false;
    // With no updater on the object there is nothing to come after, so the flag starts true.
    bool updaterBefore = object.GetComponent<EasyFsaBehaviourUpdater>() == nullptr;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const engine::Component& component = object.GetComponentAt(i);
        // Whatever is attached from here on comes later and does not count.
        if (&component == this) break;
        machineBefore = machineBefore || &component == _fsa;
        updaterBefore = updaterBefore || dynamic_cast<const EasyFsaBehaviourUpdater*>(&component) != nullptr;
    }
    if (!machineBefore || !updaterBefore) {
        throw engine::InvalidOperationException("FsaInitializer of " + Name() +
                                                " must be attached after the machine and its updater.");
    }
}

void FsaInitializer::OnEnable() {
    // A machine not yet running is left alone: this restarts, it does not start.
    if (!_fsa->IsRunning()) return;
    _fsa->Stop();
    _fsa->Run();
}

}  // namespace game
