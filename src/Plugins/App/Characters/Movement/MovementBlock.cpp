/*
 * Disables movement and jump at once and enables both again when a countdown drops below 0.
 * Overlapping requests keep the longer time, so a short block cannot cut a long one.
 */
#include "Plugins/App/Characters/Movement/MovementBlock.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Movement/CharacterJump.h"
#include "Plugins/App/Movement/IMovement.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"

#include <algorithm>
#include <string>

namespace game {

void MovementBlock::Awake() {
    Character* character = nullptr;
    ValidationExtensions::RequireInParent(this, character);
    ValidationExtensions::RequireInChildren(character, _movement);
    ValidationExtensions::RequireInChildren(character, _characterJump);
}

void MovementBlock::SetFor(float duration) {
    if (duration < 0.0f)
        throw engine::ArgumentOutOfRangeException("duration", "Duration cannot be negative.",
                                                  std::to_string(duration));
    _remainingTime = std::max(_remainingTime, duration);
    _movement->SetEnabled(false);
    _characterJump->SetEnabled(false);
}

void MovementBlock::Update() {
    // Strictly below, as exactly 0 is still a pending block: after SetFor(0) or Initialize, a
    // later Update has to cross 0 to switch the components back on.
    if (_remainingTime < 0.0f) return;
    _remainingTime -= GetWorld().GetTime().DeltaTime();
    if (_remainingTime < 0.0f) {
        _movement->SetEnabled(true);
        _characterJump->SetEnabled(true);
    }
}

}  // namespace game
