/*
 * Locks from the moment the character above stops being alive, and releases if it lives again.
 */
#include "Plugins/App/Animations/Locks/DeathIkLock.h"

#include "Plugins/App/Animations/CharacterLookup.h"

namespace game {

void DeathIkLock::Awake() {
    _character = &CharacterLookup::RequireCharacter(this);
}

bool DeathIkLock::IsActive() const {
    return !_character->IsAlive();
}

}  // namespace game
