/*
 * Looks values up in the score tables. Streak lookups take the largest value reached, while
 * rewards take the first match, so entry order matters only for rewards.
 */
#include "Plugins/App/MoneyAndScores/Types/ScoreCounterConfig.h"

#include <algorithm>

namespace game {

bool ScoreCounterConfig::TryGetComboMultiplier(int kills, float& multiplier) const {
    return TryGetScoreMultiplier(kills, ComboScores, multiplier);
}

bool ScoreCounterConfig::TryGetMultiKillScore(int kills, float& score) const {
    return TryGetScoreMultiplier(kills, MultiKillScores, score);
}

// With entries 2 for 1.5 and 5 for 3, a streak of 4 gives 1.5, a streak of 5 gives 3, and a streak
// of 1 fails with value 0.
bool ScoreCounterConfig::TryGetScoreMultiplier(int kills, const std::vector<ScoreComboTypes>& list,
                                               float& value) {
    value = 0.0f;
    for (const ScoreComboTypes& entry : list)
        if (kills >= entry.killStreak) value = std::max(value, entry.scoreMultiplier);
    return value > 0.0f;
}

float ScoreCounterConfig::GetReward(game::TargetType target, DamageType damage) const {
    for (const ScoreTypeReward& reward : ScoreRewards) {
        if (reward.TargetType != target) continue;
        // A target entry without this damage type does not end the search; a later entry for the
        // same target can still supply it.
        for (const ScoreTypeReward::WeaponScoreGroup& group : reward.WeaponScoreGroups)
            if (group.damageType == damage) return group.ScoreReward;
    }
    return 0.0f;
}

}  // namespace game
