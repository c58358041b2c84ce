/*
 * Passes each call straight on to the player or to one of the session counters it holds by
 * reference; a freeze on either counter makes all rewards count as frozen.
 */
#include "Scripts/Missions/SessionMissionScene.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/MoneyAndScores/SessionMoneyCounter.h"
#include "Plugins/App/MoneyAndScores/SessionScoreCounter.h"

namespace game {

bool SessionMissionScene::PlayerIsAlive() const {
    return _player.IsAlive();
}

bool SessionMissionScene::RewardsAreFrozen() const {
    return _score.IsFrozen() || _money.IsFrozen();
}

void SessionMissionScene::AddScore(float score) {
    _score.AddScore(score);
}

void SessionMissionScene::Earn(std::int64_t money) {
    _money.Earn(money);
}

}  // namespace game
