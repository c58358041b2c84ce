/*
 * Keeps the wallet's amount in the save container found by Awake; without one the amount reads as
 * 0 and writes are ignored.
 */
#include "Plugins/App/Persistence/MoneyAndScores/PersistentMoneyStorage.h"

#include "Plugins/App/Persistence/MoneyAndScores/PersistentMoneyAndScoreContainer.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void PersistentMoneyStorage::Awake() {
    ValidationExtensions::RequireInChildren(this, _container);
}

std::int64_t PersistentMoneyStorage::Money() const {
    return _container != nullptr ? _container->Model().Money : 0;
}

void PersistentMoneyStorage::SetMoney(std::int64_t money) {
    if (_container == nullptr || _container->Model().Money == money) return;
    _container->Model().Money = money;
    _container->SaveChanges();
    // Called last, so whoever reads Money in response gets the new amount.
    OnMoneyChanged();
}

}  // namespace game
