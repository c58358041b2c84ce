#pragma once

#include "Plugins/App/Characters/DamageType.h"
#include "Plugins/App/MoneyAndScores/Types/TargetType.h"

#include <vector>

namespace game {

// What one kill of a kind is worth, by the damage that dealt it.
struct ScoreTypeReward {
    struct WeaponScoreGroup {
        DamageType damageType = DamageType::None;
        float ScoreReward = 0.0f;
    };

    game::TargetType TargetType = game::TargetType::Citizen;
    std::vector<WeaponScoreGroup> WeaponScoreGroups;
};

// A streak of at least killStreak kills is worth scoreMultiplier (a factor for combos, a whole
// payout for multi-kills).
struct ScoreComboTypes {
    int killStreak = 0;
    float scoreMultiplier = 0.0f;
};

// The score tables of the session score counter.
struct ScoreCounterConfig {
    std::vector<ScoreTypeReward> ScoreRewards;
    float ComboTime = 3.0f;
    float MultiKillTime = 0.5f;
    std::vector<ScoreComboTypes> ComboScores;
    std::vector<ScoreComboTypes> MultiKillScores;

    bool TryGetComboMultiplier(int kills, float& multiplier) const;
    bool TryGetMultiKillScore(int kills, float& score) const;
    // The largest value among the entries the streak reaches, in any order; fails unless it is above 0.
    static bool TryGetScoreMultiplier(int kills, const std::vector<ScoreComboTypes>& list, float& value);
    // The first weapon group of the damage type (exact match) among the target's entries, else 0.
    float GetReward(game::TargetType target, DamageType damage) const;
};

}  // namespace game
