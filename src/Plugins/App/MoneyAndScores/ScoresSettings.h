#pragma once

#include "Plugins/App/Modes/TimerGameMode.h"
#include "Plugins/App/MoneyAndScores/Leaderboards/LeaderboardTiers.h"
#include "Plugins/App/MoneyAndScores/Types/EquivalentDamageType.h"
#include "Plugins/App/MoneyAndScores/Types/MoneyCounterConfig.h"
#include "Plugins/App/MoneyAndScores/Types/ScoreCounterConfig.h"

#include <filesystem>
#include <vector>

namespace game {

// The designer data of scores, money, modes and leaderboards (content/scores/scores.json).
struct ScoresSettings {
    ScoreCounterConfig score;
    std::vector<EquivalentDamageType> equivalentDamageTypes;
    MoneyCounterConfig money;
    float timerDuration = TimerGameMode::kDefaultDuration;
    // Valid minimums, the lowest 0: every score has a tier.
    LeaderboardTiers tiers;

    // Throws engine::ContentError naming the file and field.
    static ScoresSettings Load(const std::filesystem::path& file);
};

}  // namespace game
