/*
 * Lets a leaderboard get one tier's rows without knowing their source.
 */
#pragma once

#include "Plugins/App/MoneyAndScores/Leaderboards/LeaderboardPlayer.h"

#include <cstddef>
#include <vector>

namespace game {

class RuntimeLeaderboardBase;

// Where a leaderboard's rows come from.
class ILeaderboardDataProvider {
public:
    // Virtual, so that deleting through the interface runs the implementer's destructor.
    virtual ~ILeaderboardDataProvider() = default;
    virtual void GetPlayers(RuntimeLeaderboardBase& leaderboard, int tierIndex,
                            std::vector<LeaderboardPlayer>& players, std::size_t maxCount) = 0;
};

}  // namespace game
