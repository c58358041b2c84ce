/*
 * Offers the player's character to this character's danger memory on every enable, through the two
 * references Awake looked up; the memory may still turn the offer down.
 */
#include "Plugins/App/AI/AddPlayerAsDangerSource.h"

#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Player.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void AddPlayerAsDangerSource::Awake() {
    ValidationExtensions::RequireAnywhere(this, _player);
    _dangerMemory = &DangerMemory::RequireFor(this);
}

void AddPlayerAsDangerSource::OnEnable() {
    _dangerMemory->TrySetSource(&_player->GetCharacter());
}

}  // namespace game
