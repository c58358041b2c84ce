/*
 * Closes a play in a fixed order: the score is offered first, the listeners are told next, and the
 * scene load comes last.
 */
#include "Plugins/App/Loader/Session.h"

#include "Plugins/App/Loader/SceneLoader.h"
#include "Plugins/App/Modes/IScoreAchievementStrategy.h"
#include "Plugins/App/MoneyAndScores/PersistentScoreCounter.h"
#include "Plugins/App/MoneyAndScores/SessionScoreCounter.h"
#include "Plugins/Validation/SceneCache.h"

namespace game {

void Session::Awake() {
    ValidationExtensions::Require(this, _achievementStrategy);
    ValidationExtensions::Require(this, _loader);
    SceneCache::RequireAnywhereCached(this, _persistentScoreCounter);
    SceneCache::RequireAnywhereCached(this, _sessionScoreCounter);
}

void Session::End() {
    if (!_isPlaying) return;
    // Cleared before anything is called, so a listener that calls End again returns at once and
    // the score is not offered twice.
    _isPlaying = false;
    _achievementStrategy->OnAchieved(*_persistentScoreCounter, _sessionScoreCounter->CurrentScore());
    _ended.Raise();
    _loader->Load();
}

}  // namespace game
