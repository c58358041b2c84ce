/*
 * Reports the look-at lock as active for as long as the Stun found among the parents is.
 */
#include "Plugins/App/Animations/Locks/StunLookAtLock.h"

#include "Plugins/App/Characters/Movement/Stun.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void StunLookAtLock::Awake() {
    ValidationExtensions::RequireInParent(this, _stun);
}

bool StunLookAtLock::IsActive() const {
    return _stun->IsActive();
}

}  // namespace game
