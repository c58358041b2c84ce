/*
 * Hands the session's score to the running mode through a visitor that is kept and refilled on
 * each call.
 */
#include "Plugins/App/Modes/GameModeScoreAchievementStrategy.h"

#include "Plugins/App/Modes/GameMode.h"
#include "Plugins/App/Modes/RuntimeGameMode.h"
#include "Plugins/Validation/SceneCache.h"

namespace game {

void GameModeScoreAchievementStrategy::OnAchieved(PersistentScoreCounter& counter, std::int64_t score) {
    if (!_runtimeGameMode) SceneCache::RequireAnywhereCached(this, _runtimeGameMode);
    _visitor.Counter = &counter;
    _visitor.Score = score;
    _runtimeGameMode->Mode().Accept(_visitor);
    // Raised after the mode has dealt with the score, whether or not it was a record.
    _achieved.Raise(*this, score);
}

}  // namespace game
