/*
 * Makes a field of opponents with doubling scores and turns one tier of it into leaderboard rows.
 * GetPlayers and GetLocalPlayersPlace both walk the opponents from the highest score down, the
 * order Generate returns, and rank the local player by it. Tier lookups go through OrderedTiers,
 * so a high score below the lowest minimum throws.
 */
#include "Plugins/App/MoneyAndScores/Leaderboards/GeneratedLeaderboard.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

std::vector<GeneratedLeaderboard::Opponent> GeneratedLeaderboard::Generate(const Draw& draw) {
    std::vector<Opponent> opponents;
    opponents.reserve(kOpponentCount);
    for (int i = 0; i < kOpponentCount; ++i) {
        // Digit before letter: swapping the draws changes the names a seeded source yields. Five
        // digits and four letters give 20 names for 40 opponents, so names repeat.
        const int digit = draw(0, 5);
        const int letter = draw(0, 4);
        opponents.push_back({fmt::format("Player {0}{1}", static_cast<char>(65 + letter), digit + 1),
                             (std::int64_t{1} << i) + 10});
    }
    std::reverse(opponents.begin(), opponents.end());
    return opponents;
}

void GeneratedLeaderboard::GetPlayers(const OrderedTiers& tiers, std::span<const Opponent> opponents,
                                      int tierIndex, std::int64_t localHighScore,
                                      std::vector<LeaderboardPlayer>& players, std::size_t maxCount) {
    const bool localTier = tierIndex == tiers.GetIndexFor(localHighScore);
    int place = 1;
    bool localAdded = false;
    for (const Opponent& opponent : opponents) {
        if (players.size() >= maxCount) break;
        if (!tiers.Includes(tierIndex, opponent.Score)) continue;
        // With a tier from 10 up to 100 and a high score of 30, 74 and 42 keep places 1 and 2, You
        // replaces 26 at place 3, and 18 follows at 4.
        if (!localTier || localAdded || opponent.Score >= localHighScore) {
            players.push_back(LeaderboardPlayer::Remote(opponent.Name, opponent.Score, place));
        } else {
            players.push_back(LeaderboardPlayer::Local(kLocalName, localHighScore, place));
            localAdded = true;
        }
        ++place;
    }
    if (localTier && !localAdded)
        players.push_back(LeaderboardPlayer::Local(kLocalName, localHighScore,
                                                   GetLocalPlayersPlace(tiers, opponents, localHighScore)));
}

int GeneratedLeaderboard::GetLocalPlayersPlace(const OrderedTiers& tiers, std::span<const Opponent> opponents,
                                               std::int64_t localHighScore) {
    const int localTier = tiers.GetIndexFor(localHighScore);
    int place = 1;
    for (const Opponent& opponent : opponents) {
        if (!tiers.Includes(localTier, opponent.Score)) continue;
        // Relies on the descending order: no later opponent can score higher.
        if (opponent.Score < localHighScore) break;
        ++place;
    }
    return place;
}

}  // namespace game
