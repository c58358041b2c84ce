#pragma once

#include "Plugins/App/MoneyAndScores/MoneyStorageBase.h"

namespace game {

class PersistentMoneyAndScoreContainer;

// The wallet in the money-and-scores save. Setting the amount it already holds writes nothing.
class PersistentMoneyStorage : public MoneyStorageBase {
public:
    std::int64_t Money() const override;
    void SetMoney(std::int64_t money) override;

protected:
    void Awake() override;

private:
    PersistentMoneyAndScoreContainer* _container = nullptr;
};

}  // namespace game
