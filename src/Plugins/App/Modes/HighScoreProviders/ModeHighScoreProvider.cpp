/*
 * Looks up a mode's stored score by sending a visitor into the mode and reading the result it
 * leaves behind.
 */
#include "Plugins/App/Modes/HighScoreProviders/ModeHighScoreProvider.h"

#include "Plugins/App/Modes/GameMode.h"
#include "Plugins/App/MoneyAndScores/PersistentScoreCounter.h"
#include "Plugins/Validation/SceneCache.h"

namespace game {

PersistentScoreCounter& ModeHighScoreProvider::Counter() {
    if (!_counter) SceneCache::RequireAnywhereCached(this, _counter);
    return *_counter;
}

std::int64_t ModeHighScoreProvider::GetFor(const GameMode& mode) {
    // Built on first use, because it needs the counter from the scene; later calls reuse both.
    if (!_getHighScoreVisitor) _getHighScoreVisitor.emplace(Counter());
    mode.Accept(*_getHighScoreVisitor);
    return _getHighScoreVisitor->HighScore;
}

}  // namespace game
