#pragma once

#include "Scripts/Missions/Hardness.h"

#include <vector>

namespace game {

// What a mission pays by its hardness.
class MissionRewardConfig {
public:
    struct Reward {
        game::Hardness Hardness = game::Hardness::Easy;
        int Score = 1000;
        int Money = 1000;
    };

    // One record of 1000 and 1000 per hardness.
    MissionRewardConfig();
    // Negative amounts throw for "rewards": the money counter refuses them.
    explicit MissionRewardConfig(std::vector<Reward> rewards);

    // The first record of that hardness; 0 when there is none.
    int GetScoreForMission(Hardness hardness) const;
    int GetMoneyForMission(Hardness hardness) const;

    const std::vector<Reward>& Rewards() const { return _rewards; }

private:
    const Reward* Find(Hardness hardness) const;

    std::vector<Reward> _rewards;
};

}  // namespace game
