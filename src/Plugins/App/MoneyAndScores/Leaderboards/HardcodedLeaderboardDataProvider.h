#pragma once

#include "Plugins/App/MoneyAndScores/Leaderboards/GeneratedLeaderboard.h"
#include "Plugins/App/MoneyAndScores/Leaderboards/ILeaderboardDataProvider.h"

#include "Engine/Core/Component.h"

#include <vector>

namespace game {

class IHighScoreProvider;

// Rows from the generated field of opponents, with the local player at the high score of the
// IHighScoreProvider among its parents.
class HardcodedLeaderboardDataProvider : public engine::Component, public ILeaderboardDataProvider {
public:
    void GetPlayers(RuntimeLeaderboardBase& leaderboard, int tierIndex,
                    std::vector<LeaderboardPlayer>& players, std::size_t maxCount) override;

    // Made once per run; the names differ between runs.
    static const std::vector<GeneratedLeaderboard::Opponent>& Players();
    // The next call to Players makes a new field (tests).
    static void ResetPlayers();

private:
    IHighScoreProvider* _provider = nullptr;
};

}  // namespace game
