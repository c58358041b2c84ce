/*
 * Turns the player's kills into money in the persistent wallet. A destruction event passes the
 * frozen check, the kill filter and the reward table before Earn pays the wallet and raises this
 * counter's own events. The balance is not kept here but read from the wallet.
 */
#include "Plugins/App/MoneyAndScores/SessionMoneyCounter.h"

#include "Plugins/App/MoneyAndScores/Broadcast/HittableDestroyEventArgs.h"
#include "Plugins/App/MoneyAndScores/PersistentMoneyCounter.h"
#include "Plugins/Validation/SceneCache.h"

#include "Engine/Core/Errors.h"

#include <string>

namespace game {

SessionMoneyCounter::SessionMoneyCounter(const MoneyCounterConfig* config,
                                         HittableDestroyedEventBus* destroyedBroadcast)
    : HittableDestroyed_EventHandler(destroyedBroadcast), _moneyCounterConfig(config) {
    if (config == nullptr) throw engine::ArgumentNullException("config");
}

void SessionMoneyCounter::Start() {
    // Both calls are made for their lookups; the results are dropped.
    _players.Player();
    Wallet();
}

PersistentMoneyCounter& SessionMoneyCounter::Wallet() {
    if (!_persistentMoneyCounter) SceneCache::RequireAnywhereCached(this, _persistentMoneyCounter);
    return *_persistentMoneyCounter;
}

std::int64_t SessionMoneyCounter::CurrentMoney() {
    return Wallet().CurrentMoney();
}

void SessionMoneyCounter::HandleHittableDestroyedEvent(const HittableDestroyEventArgs& args) {
    // Frozen is checked here as well, because Earn throws then and a kill must just be ignored.
    if (_isFrozen || !_players.IsPlayersKill(args)) return;
    std::int64_t reward = 0;
    if (_moneyCounterConfig->TryGetReward(args.TargetType, reward)) Earn(reward);
}

void SessionMoneyCounter::Earn(std::int64_t money) {
    PersistentMoneyCounter& wallet = Wallet();
    if (money < 0)
        throw engine::ArgumentOutOfRangeException(
            "money", "Specified argument was out of the range of valid values.", std::to_string(money));
    // Comes before the test for zero, so even Earn(0) throws while frozen.
    if (_isFrozen) throw engine::InvalidOperationException("Frozen.");
    if (money == 0) return;
    wallet.Earn(money);
    // The wallet has already raised its own Earned by now.
    _moneyChanged.Raise(*this);
    _earned.Raise(*this, money);
}

}  // namespace game
