/*
 * Forwards each amount reported by the money counter's Spent event to the statistics storage.
 * Awake finds both objects, and the subscription lasts from OnEnable to OnDisable.
 */
#include "Plugins/App/Persistence/Statistics/OnSpentMoney_AddToStatistics.h"

#include "Plugins/App/MoneyAndScores/PersistentMoneyCounter.h"
#include "Plugins/App/Persistence/Statistics/PersistentStatisticsStorage.h"
#include "Plugins/Validation/SceneCache.h"

namespace game {

void OnSpentMoney_AddToStatistics::Awake() {
    SceneCache::RequireAnywhereCached(this, _moneyCounter);
    SceneCache::RequireAnywhereCached(this, _statisticsStorage);
}

void OnSpentMoney_AddToStatistics::OnEnable() {
    _onSpent = _moneyCounter->Spent().Subscribe(
        [this](PersistentMoneyCounter&, std::int64_t money) { _statisticsStorage->OnSpent(money); }, this);
}

void OnSpentMoney_AddToStatistics::OnDisable() {
    // Without this, enabling the component again would add a second handler and count each amount
    // twice.
    _moneyCounter->Spent().Unsubscribe(_onSpent);
}

}  // namespace game
