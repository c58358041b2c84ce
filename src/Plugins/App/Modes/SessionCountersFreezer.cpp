/*
 * Freezes and unfreezes the money and score counters as a pair, driven by events: the player's
 * destruction and the timer's end freeze them, a revival releases them. Awake has to find these
 * objects before OnEnable subscribes to them, and OnDisable drops the same subscriptions.
 */
#include "Plugins/App/Modes/SessionCountersFreezer.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Characters/Revive/Revival.h"
#include "Plugins/App/Modes/GameTimer.h"
#include "Plugins/App/MoneyAndScores/SessionMoneyCounter.h"
#include "Plugins/App/MoneyAndScores/SessionScoreCounter.h"
#include "Plugins/Validation/SceneCache.h"

namespace game {

void SessionCountersFreezer::Awake() {
    SceneCache::RequireAnywhereCached(this, _gameTimer);
    Player* player = nullptr;
    SceneCache::RequireAnywhereCached(this, player);
    _player = &player->GetCharacter();
    // May be null, so the revival subscription is guarded on enable and disable alike.
    _revival = _player->GetComponentInChildren<Revival>();
    SceneCache::RequireAnywhereCached(this, _sessionMoneyCounter);
    SceneCache::RequireAnywhereCached(this, _sessionScoreCounter);
}

void SessionCountersFreezer::OnEnable() {
    // The handlers capture this, so their ids are kept for OnDisable to remove them.
    _onPlayerDied = _player->Destroyed().Subscribe([this](IHittable&, const DangerArgs&) { Freeze(); }, this);
    _onTimerEnded = _gameTimer->Ended().Subscribe([this](GameTimer&) { Freeze(); }, this);
    if (_revival) _onRevived = _revival->Revived().Subscribe([this](Revival&) { Unfreeze(); }, this);
}

void SessionCountersFreezer::OnDisable() {
    _player->Destroyed().Unsubscribe(_onPlayerDied);
    _gameTimer->Ended().Unsubscribe(_onTimerEnded);
    if (_revival) _revival->Revived().Unsubscribe(_onRevived);
}

void SessionCountersFreezer::Freeze() {
    _sessionMoneyCounter->Freeze();
    _sessionScoreCounter->Freeze();
}

// A session whose time is up stays frozen until the scene is left.
void SessionCountersFreezer::Unfreeze() {
    // Without this, a player who dies, runs out of time and is then revived would start both
    // counters again.
    if (_gameTimer->HasEnded()) return;
    _sessionMoneyCounter->Unfreeze();
    _sessionScoreCounter->Unfreeze();
}

}  // namespace game
