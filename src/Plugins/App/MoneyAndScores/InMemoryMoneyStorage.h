#pragma once

#include "Plugins/App/MoneyAndScores/MoneyStorageBase.h"

namespace game {

// The wallet for as long as the scene lives. Setting the same amount again changes nothing.
class InMemoryMoneyStorage : public MoneyStorageBase {
public:
    explicit InMemoryMoneyStorage(std::int64_t money = 0) : _money(money) {}

    std::int64_t Money() const override { return _money; }
    void SetMoney(std::int64_t money) override {
        if (money == _money) return;
        _money = money;
        OnMoneyChanged();
    }

private:
    std::int64_t _money;
};

}  // namespace game
