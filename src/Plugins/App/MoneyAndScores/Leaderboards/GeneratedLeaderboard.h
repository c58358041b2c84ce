#pragma once

#include "Plugins/App/MoneyAndScores/Leaderboards/LeaderboardPlayer.h"
#include "Plugins/App/MoneyAndScores/Leaderboards/OrderedTiers.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace game {

// The field of opponents shown while there is no online data, and the local player's place in it.
struct GeneratedLeaderboard {
    struct Opponent {
        std::string Name;
        std::int64_t Score = 0;
    };

    static constexpr int kOpponentCount = 40;
    static constexpr const char* kLocalName = "You";

    // Uniform in min..max-1.
    using Draw = std::function<int(int min, int max)>;
    // "Player A1" to "Player D5" scoring 2^i + 10, highest first.
    static std::vector<Opponent> Generate(const Draw& draw);

    // Appends the opponents of the tier, highest first, until players holds maxCount entries. On
    // the local player's own tier "You" with the local high score takes the place of the first
    // opponent below it, or follows at its real place (one past maxCount) when the list was cut.
    static void GetPlayers(const OrderedTiers& tiers, std::span<const Opponent> opponents, int tierIndex,
                           std::int64_t localHighScore, std::vector<LeaderboardPlayer>& players,
                           std::size_t maxCount);
    // 1 + the opponents of the local tier that score at least as much: a tie ranks the opponent first.
    static int GetLocalPlayersPlace(const OrderedTiers& tiers, std::span<const Opponent> opponents,
                                    std::int64_t localHighScore);
};

}  // namespace game
