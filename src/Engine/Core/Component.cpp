/*
 * Forwards transform, world and name calls to the owning game object, which must be set, and runs
 * the creation hook on demand.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Guard.h"

namespace engine {

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}
World& Component::GetWorld() const {
    return _gameObject->GetWorld();
}
const std::string& Component::Name() const {
    return _gameObject->Name();
}
void Component::SetName(std::string name) {
    _gameObject->SetName(std::move(name));
}

void Component::CreateNow() {
    if (_awakeCalled || _destroyed) return;
    // Set before the hook runs, so a nested or later call returns early, even after a failure.
    _awakeCalled = true;
    if (!Guarded(this, [&] { Awake(); })) {
        _awakeFailed = true;
        return;
    }
    // On an active object it is enabled as usual.
    _gameObject->SyncComponent(*this);
}

}  // namespace engine
