/*
 * Finds the character once, on whichever comes first, Awake or a getter, so getters work before
 * Awake.
 */
#include "Plugins/App/Characters/Player.h"

#include "Plugins/App/Characters/Character.h"

namespace game {

Character& Player::GetCharacter() {
    EnsureInitialized();
    return *_character;
}

void Player::EnsureInitialized() {
    if (_initialized) return;
    ValidationExtensions::Require(this, _character);
    _initialized = true;
}

}  // namespace game
