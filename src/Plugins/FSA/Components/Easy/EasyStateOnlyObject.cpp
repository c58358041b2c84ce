#include "Plugins/FSA/Components/Easy/EasyStateOnlyObject.h"

#include "Engine/Core/Log.h"

namespace game {

void EasyStateOnlyObject::OnTransition(IFsa<EasyTriggerRef>&, IState<EasyTriggerRef>*,
                                       IState<EasyTriggerRef>* newState) {
    engine::GameObject* target = _targetObject.Get();
    if (target == nullptr) {
        engine::log::Error(Name(), "Target object is not set.");
        return;
    }
    const bool wanted = _states.Contains(newState) ? IsActive() : IsInactive();
    // Only a real change is written, so other owners of the flag are not overridden needlessly.
    if (target->ActiveSelf() != wanted) target->SetActive(wanted);
}

}  // namespace game
