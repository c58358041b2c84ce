/*
 * Polls the character's stun on each update and, while it holds, asks the movement block for
 * another short span.
 */
#include "Plugins/App/Characters/Movement/Character_WhenStunned_BlockMovement.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Movement/Stun.h"
#include "Plugins/App/Movement/IMovementBlock.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void Character_WhenStunned_BlockMovement::Awake() {
    Character* character = nullptr;
    ValidationExtensions::RequireInParent(this, character);
    ValidationExtensions::RequireInChildren(character, _stun);
    ValidationExtensions::RequireInChildren(character, _movementBlock);
}

void Character_WhenStunned_BlockMovement::OnUpdate() {
    // Each renewal lasts 0.25 s, so the block lingers about that long after the stun ends.
    if (_stun->IsActive()) _movementBlock->SetFor(kBlockDuration);
}

}  // namespace game
