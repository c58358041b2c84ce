/*
 * Holds the chest and both hands locked exactly as long as the protection flag is set.
 */
#include "Plugins/App/Animations/Locks/ProtectionIkLock.h"

#include "Plugins/App/AI/Protection.h"
#include "Plugins/App/Animations/CharacterLookup.h"

namespace game {

void ProtectionIkLock::Awake() {
    CharacterLookup::RequireUnder(this, _protection);
}

bool ProtectionIkLock::IsActive() const {
    return _protection->IsActive;
}

}  // namespace game
