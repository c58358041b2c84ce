#pragma once

#include "Plugins/App/MoneyAndScores/Types/ScoreCounterConfig.h"

#include <optional>
#include <utility>
#include <vector>

namespace game {

// The two windows the session score counts kills in: kills less than MultiKillTime apart form a
// multi-kill paid as one sum when its window closes; kills less than ComboTime apart build the
// combo whose multiplier applies to that sum. Times are seconds of game time; frame times that
// add up to a limit count as reaching it exactly.
class KillWindows {
public:
    using RewardKey = std::pair<TargetType, DamageType>;

    // What one step of time did.
    struct Step {
        bool comboEnded = false;       // ComboKills went back to 0
        bool multiKillClosed = false;  // the multi-kill window closed; payout is what it was worth
        bool multiKillsCleared = false;  // MultiKills went back to 0
        double payout = 0.0;
    };

    // The config must outlive the windows.
    explicit KillWindows(const ScoreCounterConfig& config);

    // Restarts both windows and counts the kill in them; damage is already converted.
    void CountKill(RewardKey key);
    // The combo window first, then the multi-kill window.
    Step Advance(float deltaTime);

    int ComboKills() const { return _comboKills; }
    int MultiKills() const { return _multiKills; }
    // The combo table's value for the running combo, else 1.
    float ComboMultiplier() const;
    // The multi-kill table's value for the open window when it has one, else the sum of the
    // window's kills at their rewards.
    double MultiKillScore() const;
    const ScoreCounterConfig& Config() const { return _config; }

private:
    const ScoreCounterConfig& _config;
    int _comboKills = 0;
    std::optional<double> _comboTimer;
    int _multiKills = 0;
    std::optional<double> _multiKillTimer;
    // Kill counts of the open window in first-seen order; kept small, cleared without freeing.
    std::vector<std::pair<RewardKey, int>> _rewards;
};

}  // namespace game
