/*
 * Keeps no balance of its own: reads and writes go to the scene's money storage, found on first
 * use and then remembered. Earn and Spend check the amount, write the new balance and then raise
 * their event. MoneyChanged repeats the storage's event while the component is enabled.
 */
#include "Plugins/App/MoneyAndScores/PersistentMoneyCounter.h"

#include "Plugins/App/MoneyAndScores/MoneyStorageBase.h"
#include "Plugins/App/MoneyAndScores/Types/ScoreMath.h"
#include "Plugins/Validation/SceneCache.h"

#include "Engine/Core/Errors.h"

#include <string>

namespace game {

namespace {
void RequireNotNegative(std::int64_t money) {
    if (money < 0)
        throw engine::ArgumentOutOfRangeException("money", "Specified argument was out of the range of valid values.",
                                                  std::to_string(money));
}
}  // namespace

void PersistentMoneyCounter::Awake() {
    // The result is dropped: the call is there to fill _moneyStorage early.
    Storage();
}

MoneyStorageBase& PersistentMoneyCounter::Storage() {
    if (!_moneyStorage) SceneCache::RequireAnywhereCached(this, _moneyStorage);
    return *_moneyStorage;
}

void PersistentMoneyCounter::OnEnable() {
    // The id is kept because OnDisable needs it to take this handler off again.
    _onChanged = Storage().MoneyChanged().Subscribe([this](MoneyStorageBase&) { _moneyChanged.Raise(*this); }, this);
}

void PersistentMoneyCounter::OnDisable() {
    Storage().MoneyChanged().Unsubscribe(_onChanged);
}

std::int64_t PersistentMoneyCounter::CurrentMoney() {
    return Storage().Money();
}

void PersistentMoneyCounter::SetCurrentMoney(std::int64_t money) {
    Storage().SetMoney(money);
}

void PersistentMoneyCounter::Earn(std::int64_t money) {
    RequireNotNegative(money);
    if (money == 0) return;
    Storage().SetMoney(ScoreMath::Add(Storage().Money(), money));
    // Raised after the write, with the amount earned and not the new balance.
    _earned.Raise(*this, money);
}

void PersistentMoneyCounter::Spend(std::int64_t money) {
    RequireNotNegative(money);
    if (money == 0) return;
    Storage().SetMoney(ScoreMath::Subtract(Storage().Money(), money));
    _spent.Raise(*this, money);
}

}  // namespace game
