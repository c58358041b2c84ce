#pragma once

#include "Plugins/App/MoneyAndScores/Types/TargetType.h"

#include <cstdint>
#include <vector>

namespace game {

struct MoneyTypeReward {
    TargetType Type = TargetType::Citizen;
    std::int64_t MoneyReward = 0;
};

// What each kind of kill pays into the wallet.
struct MoneyCounterConfig {
    std::vector<MoneyTypeReward> Rewards;

    // The first entry of the kind decides; none, no money.
    bool TryGetReward(TargetType type, std::int64_t& money) const {
        for (const MoneyTypeReward& reward : Rewards) {
            if (reward.Type != type) continue;
            money = reward.MoneyReward;
            return true;
        }
        return false;
    }
};

}  // namespace game
