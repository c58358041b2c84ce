#pragma once

#include "Plugins/App/MoneyAndScores/Leaderboards/LeaderboardTiers.h"
#include "Plugins/App/MoneyAndScores/Leaderboards/RuntimeLeaderboardBase.h"

#include <optional>

namespace game {

class ILeaderboardDataProvider;

// A tier table ordered once, with its rows from the ILeaderboardDataProvider on its object.
class CachedRuntimeLeaderboard : public RuntimeLeaderboardBase {
public:
    // The tiers must outlive the leaderboard.
    explicit CachedRuntimeLeaderboard(const LeaderboardTiers* tiers);

    const OrderedTiers& Tiers() override;
    void GetPlayers(int tierIndex, std::vector<LeaderboardPlayer>& players, std::size_t maxCount) override;

private:
    const LeaderboardTiers* _tiers;
    std::optional<OrderedTiers> _cachedOrderedTiers;
    ILeaderboardDataProvider* _leaderboardDataProvider = nullptr;
};

}  // namespace game
