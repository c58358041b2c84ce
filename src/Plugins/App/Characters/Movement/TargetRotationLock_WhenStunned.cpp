/*
 * Passes on the state of a Stun found above it; nothing is stored, so lock and stun begin and end
 * together.
 */
#include "Plugins/App/Characters/Movement/TargetRotationLock_WhenStunned.h"

#include "Plugins/App/Characters/Movement/Stun.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void TargetRotationLock_WhenStunned::Awake() {
    ValidationExtensions::RequireInParent(this, _stun);
}

bool TargetRotationLock_WhenStunned::IsActive() const {
    return _stun->IsActive();
}

}  // namespace game
