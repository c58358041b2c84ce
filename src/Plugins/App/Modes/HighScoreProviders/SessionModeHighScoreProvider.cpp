/*
 * Finds the running mode and the session counter on first use, then compares both scores anew at
 * each call.
 */
#include "Plugins/App/Modes/HighScoreProviders/SessionModeHighScoreProvider.h"

#include "Plugins/App/Modes/RuntimeGameMode.h"
#include "Plugins/App/MoneyAndScores/SessionScoreCounter.h"
#include "Plugins/Validation/SceneCache.h"

#include <algorithm>

namespace game {

const GameMode& SessionModeHighScoreProvider::Mode() {
    if (!_runtimeGameMode) SceneCache::RequireAnywhereCached(this, _runtimeGameMode);
    return _runtimeGameMode->Mode();
}

std::int64_t SessionModeHighScoreProvider::HighScore() {
    if (!_sessionScoreCounter) SceneCache::RequireAnywhereCached(this, _sessionScoreCounter);
    // With 500 stored and 620 in the session this gives 620; with 300 in the session, 500.
    return std::max(GetFor(Mode()), _sessionScoreCounter->CurrentScore());
}

}  // namespace game
