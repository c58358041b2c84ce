/*
 * Keeps the best score of each mode in the scene's high score storage, found on first use. A score
 * achieved in play is stored and raises an event; one received from the remote leaderboard is only
 * stored. Both paths compare with the stored value first, while the plain setters write what they
 * are given.
 */
#include "Plugins/App/MoneyAndScores/PersistentScoreCounter.h"

#include "Plugins/App/MoneyAndScores/HighScoreStorageBase.h"
#include "Plugins/Validation/SceneCache.h"

namespace game {

void PersistentScoreCounter::Awake() {
    Storage();
}

HighScoreStorageBase& PersistentScoreCounter::Storage() {
    if (!_storage) SceneCache::RequireAnywhereCached(this, _storage);
    return *_storage;
}

std::int64_t PersistentScoreCounter::TimerHighScore() {
    return Storage().TimerHighScore();
}

void PersistentScoreCounter::SetTimerHighScore(std::int64_t score) {
    Storage().SetTimerHighScore(score);
}

std::int64_t PersistentScoreCounter::CreativeViolenceHighScore() {
    return Storage().CreativeViolenceHighScore();
}

void PersistentScoreCounter::SetCreativeViolenceHighScore(std::int64_t score) {
    Storage().SetCreativeViolenceHighScore(score);
}

void PersistentScoreCounter::OnAchievedTimerScore(std::int64_t score) {
    // A tie is no new record: 500 against a stored 500 returns without a write or an event.
    if (TimerHighScore() >= score) return;
    // Stored before the event is raised, since handlers get the counter and may read the score
    // from it.
    SetTimerHighScore(score);
    _newTimerHighScore.Raise(*this);
}

void PersistentScoreCounter::OnAchievedCreativeViolenceScore(std::int64_t score) {
    if (CreativeViolenceHighScore() >= score) return;
    SetCreativeViolenceHighScore(score);
    _newCreativeViolenceHighScore.Raise(*this);
}

void PersistentScoreCounter::OnReceivedRemoteTimerScore(std::int64_t score) {
    if (score > TimerHighScore()) SetTimerHighScore(score);
}

void PersistentScoreCounter::OnReceivedRemoteCreativeViolenceScore(std::int64_t score) {
    if (score > CreativeViolenceHighScore()) SetCreativeViolenceHighScore(score);
}

}  // namespace game
