#include "Plugins/App/Modes/SessionCountersFreezer.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Player.h"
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
    SceneCache::RequireAnywhereCached(this, _sessionMoneyCounter);
    SceneCache::RequireAnywhereCached(this, _sessionScoreCounter);
}

void SessionCountersFreezer::OnEnable() {
    _onPlayerDied = _player->Destroyed().Subscribe([this](IHittable&, const DangerArgs&) { Freeze(); }, this);
    _onTimerEnded = _gameTimer->Ended().Subscribe([this](GameTimer&) { Freeze(); }, this);
}

void SessionCountersFreezer::OnDisable() {
    _player->Destroyed().Unsubscribe(_onPlayerDied);
    _gameTimer->Ended().Unsubscribe(_onTimerEnded);
}

void SessionCountersFreezer::Freeze() {
    _sessionMoneyCounter->Freeze();
    _sessionScoreCounter->Freeze();
}

}  // namespace game
