/*
 * Declares the wallet as a component. Callers change the balance through Earn, Spend or
 * SetCurrentMoney and listen through three events: MoneyChanged for the balance, Earned and Spent
 * for the amounts. IMoneyCounter gives the balance and its change event to code that need not know
 * this class.
 */
#pragma once

#include "Engine/Core/Behaviour.h"
#include "Plugins/App/MoneyAndScores/IMoneyCounter.h"

#include "Engine/Core/Event.h"

#include <cstdint>

namespace game {

class MoneyStorageBase;
// Declared ahead because the event alias below names it.
class PersistentMoneyCounter;

using MoneyEventHandler = engine::Event<PersistentMoneyCounter&, std::int64_t>;

// The wallet over whatever storage the scene has. Shops check prices before they spend: the
// balance itself may go below zero.
class PersistentMoneyCounter : public engine::Behaviour, public IMoneyCounter {
public:
    using MoneyChangedEvent = engine::Event<PersistentMoneyCounter&>;

    std::int64_t CurrentMoney() override;
    // Writes the balance as given, with no sign check and without raising Earned or Spent.
    void SetCurrentMoney(std::int64_t money);
    // Negative amounts throw for "money"; 0 does nothing.
    void Earn(std::int64_t money);
    void Spend(std::int64_t money);

    MoneyChangedEvent& MoneyChanged() { return _moneyChanged; }
    engine::SubscriptionId SubscribeMoneyChanged(std::function<void()> handler,
                                                 const engine::Object* context) override {
        // Drops the counter argument, since handlers that come through the interface take none.
        return _moneyChanged.Subscribe([handler = std::move(handler)](PersistentMoneyCounter&) { handler(); },
                                       context);
    }
    void UnsubscribeMoneyChanged(engine::SubscriptionId id) override { _moneyChanged.Unsubscribe(id); }
    MoneyEventHandler& Earned() { return _earned; }
    MoneyEventHandler& Spent() { return _spent; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    MoneyStorageBase& Storage();

    MoneyChangedEvent _moneyChanged;
    MoneyEventHandler _earned;
    MoneyEventHandler _spent;
    // Null until Storage first needs it.
    MoneyStorageBase* _moneyStorage = nullptr;
    engine::SubscriptionId _onChanged;
};

}  // namespace game
