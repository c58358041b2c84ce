#pragma once

#include "Plugins/App/MoneyAndScores/MoneyStorageBase.h"
#include "Plugins/App/Persistence/MoneyAndScores/PersistentMoneyAndScoreContainer.h"
#include "Plugins/App/Persistence/PersistentStorage.h"

namespace game {

// The wallet in the money-and-scores save. Setting the amount it already holds writes nothing.
class PersistentMoneyStorage : public PersistentStorage<MoneyStorageBase, PersistentMoneyAndScoreContainer> {
public:
    std::int64_t Money() const override { return Read(&Model::Money); }
    void SetMoney(std::int64_t money) override {
        if (Store(&Model::Money, money)) OnMoneyChanged();
    }
};

}  // namespace game
