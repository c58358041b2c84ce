#pragma once

#include "Plugins/App/MoneyAndScores/Broadcast/HittableDestroyed_EventHandler.h"
#include "Plugins/App/MoneyAndScores/PlayerKillFilter.h"
#include "Plugins/App/MoneyAndScores/Types/MoneyCounterConfig.h"

#include "Plugins/App/MoneyAndScores/IMoneyCounter.h"

#include "Engine/Core/Event.h"

#include <cstdint>

namespace game {

class PersistentMoneyCounter;

// Pays the player's kills into the wallet, a fixed amount per kind. Frozen, it ignores kills and
// refuses money.
class SessionMoneyCounter : public HittableDestroyed_EventHandler, public IMoneyCounter {
public:
    using MoneyChangedEvent = engine::Event<SessionMoneyCounter&>;
    using EarnedEvent = engine::Event<SessionMoneyCounter&, std::int64_t>;

    // The config must outlive the counter.
    SessionMoneyCounter(const MoneyCounterConfig* config, HittableDestroyedEventBus* destroyedBroadcast);

    // Negative amounts throw for "money"; while frozen, InvalidOperationException "Frozen."; 0
    // does nothing.
    void Earn(std::int64_t money);
    // The wallet.
    std::int64_t CurrentMoney() override;

    bool IsFrozen() const { return _isFrozen; }
    void Freeze() { _isFrozen = true; }
    void Unfreeze() { _isFrozen = false; }

    MoneyChangedEvent& MoneyChanged() { return _moneyChanged; }
    engine::SubscriptionId SubscribeMoneyChanged(std::function<void()> handler,
                                                 const engine::Object* context) override {
        return _moneyChanged.Subscribe([handler = std::move(handler)](SessionMoneyCounter&) { handler(); },
                                       context);
    }
    void UnsubscribeMoneyChanged(engine::SubscriptionId id) override { _moneyChanged.Unsubscribe(id); }
    EarnedEvent& Earned() { return _earned; }

protected:
    void Start() override;
    void HandleHittableDestroyedEvent(const HittableDestroyEventArgs& args) override;

private:
    PersistentMoneyCounter& Wallet();

    const MoneyCounterConfig* _moneyCounterConfig;
    PersistentMoneyCounter* _persistentMoneyCounter = nullptr;
    PlayerKillFilter _players{*this};
    bool _isFrozen = false;
    MoneyChangedEvent _moneyChanged;
    EarnedEvent _earned;
};

}  // namespace game
