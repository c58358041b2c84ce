#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace game {

class PersistentMoneyCounter;
class PersistentStatisticsStorage;

// Every amount the wallet spends is added to the all-time statistics.
class OnSpentMoney_AddToStatistics : public engine::Behaviour {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    PersistentMoneyCounter* _moneyCounter = nullptr;
    PersistentStatisticsStorage* _statisticsStorage = nullptr;
    engine::SubscriptionId _onSpent;
};

}  // namespace game
