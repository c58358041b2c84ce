/*
 * Answers what a mission pays by searching a short list of records. The score and money getters
 * both go through Find, so for one hardness they read the same record.
 */
#include "Scripts/Missions/MissionRewardConfig.h"

#include "Engine/Core/Errors.h"

#include <algorithm>

namespace game {

MissionRewardConfig::MissionRewardConfig()
    : _rewards{
          {Hardness::Easy, 1000, 1000}, {Hardness::Normal, 1000, 1000}, {Hardness::Difficult, 1000, 1000}} {}

MissionRewardConfig::MissionRewardConfig(std::vector<Reward> rewards) : _rewards(std::move(rewards)) {
    // Checked once here, because no other member edits the list afterwards.
    for (const Reward& reward : _rewards) {
        if (reward.Score < 0 || reward.Money < 0)
            throw engine::ArgumentOutOfRangeException("rewards", "A mission reward cannot be negative.");
    }
}

int MissionRewardConfig::GetScoreForMission(Hardness hardness) const {
    const Reward* reward = Find(hardness);
    return reward != nullptr ? reward->Score : 0;
}

int MissionRewardConfig::GetMoneyForMission(Hardness hardness) const {
    const Reward* reward = Find(hardness);
    return reward != nullptr ? reward->Money : 0;
}

const MissionRewardConfig::Reward* MissionRewardConfig::Find(Hardness hardness) const {
    // With two Easy records paying 500 and 800, the search stops at the 500 and the second is not
    // reached.
    const auto found = std::find_if(_rewards.begin(), _rewards.end(),
                                    [hardness](const Reward& reward) { return reward.Hardness == hardness; });
    return found != _rewards.end() ? &*found : nullptr;
}

}  // namespace game
