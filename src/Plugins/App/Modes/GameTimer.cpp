/*
 * Counts a duration down by the world's delta time and raises an event when it runs out; an empty
 * optional means that no countdown is running.
 */
#include "Plugins/App/Modes/GameTimer.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Player.h"
#include "Plugins/Validation/SceneCache.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"

#include <string>

namespace game {

void GameTimer::Awake() {
    Player* player = nullptr;
    SceneCache::RequireAnywhereCached(this, player);
    _player = &player->GetCharacter();
}

void GameTimer::StartTimer(float duration) {
    // Written as a negation so that NaN, which fails the comparison, is refused too. Zero is
    // accepted and ends at the next running Update.
    if (!(duration >= 0.0f))
        throw engine::ArgumentOutOfRangeException(
            "duration", "Specified argument was out of the range of valid values.", std::to_string(duration));
    _remainingTime = duration;
    _hasEnded = false;
}

bool GameTimer::TryGetRemainingTime(float& remaining) const {
    remaining = _remainingTime.value_or(0.0f);
    return _remainingTime.has_value();
}

void GameTimer::Update() {
    if (!_remainingTime) return;
    const Character* player = _player.Get();
    if (player && !player->IsAlive()) return;
    *_remainingTime -= GetWorld().GetTime().DeltaTime();
    if (*_remainingTime > 0.0f) return;
    // Cleared before the event, so a listener can start a new countdown without it being wiped
    // afterwards.
    _remainingTime.reset();
    _hasEnded = true;
    _ended.Raise(*this);
}

}  // namespace game
