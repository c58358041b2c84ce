#pragma once

#include "Plugins/App/MoneyAndScores/Leaderboards/Tier.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The tier table as designers write it: minimum scores as decimal text.
class LeaderboardTiers {
public:
    struct Tier {
        std::string Name;
        std::string _minScore;

        // The text as a 64-bit integer; 0 when it does not parse.
        std::int64_t MinScore() const;
        // False with "Can't parse min score." or "Min score should be non-negative.".
        static bool ValidateMinScore(const std::string& minScore, std::string& error);
    };

    LeaderboardTiers() = default;
    explicit LeaderboardTiers(std::vector<Tier> tiers) : _tiers(std::move(tiers)) {}

    const std::vector<Tier>& Tiers() const { return _tiers; }
    // Highest minimum first.
    void Sort();

private:
    std::vector<Tier> _tiers;
};

}  // namespace game
