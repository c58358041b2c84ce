/*
 * Stores a component's own on/off flag and has its game object sync the component when the flag
 * changes.
 */
#include "Engine/Core/Behaviour.h"

#include "Engine/Core/GameObject.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (_enabledSelf == enabled) return;
    _enabledSelf = enabled;
    GetGameObject().SyncComponent(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return _enabledSelf && GetGameObject().ActiveInHierarchy();
}

}  // namespace engine
