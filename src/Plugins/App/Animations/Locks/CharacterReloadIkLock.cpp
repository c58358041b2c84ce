/*
 * Reports a lock while the equipped gun reloads; with no weapon, or one that isn't a gun, it stays
 * inactive.
 */
#include "Plugins/App/Animations/Locks/CharacterReloadIkLock.h"

#include "Plugins/App/Animations/CharacterLookup.h"
#include "Plugins/App/Animations/EquippedGunReload.h"

namespace game {

void CharacterReloadIkLock::Awake() {
    CharacterLookup::RequireUnder(this, _arsenal);
}

bool CharacterReloadIkLock::IsActive() const {
    return IsReloading(*_arsenal);
}

}  // namespace game
