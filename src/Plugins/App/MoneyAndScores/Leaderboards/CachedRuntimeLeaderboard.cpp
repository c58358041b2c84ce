/*
 * Orders the tier table on first use and keeps the result, while players are requested from the
 * data provider at each call.
 */
#include "Plugins/App/MoneyAndScores/Leaderboards/CachedRuntimeLeaderboard.h"

#include "Plugins/App/MoneyAndScores/Leaderboards/ILeaderboardDataProvider.h"
#include "Plugins/App/MoneyAndScores/Leaderboards/LeaderboardExt.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"

namespace game {

CachedRuntimeLeaderboard::CachedRuntimeLeaderboard(const LeaderboardTiers* tiers) : _tiers(tiers) {
    if (tiers == nullptr) throw engine::ArgumentNullException("tiers");
}

const OrderedTiers& CachedRuntimeLeaderboard::Tiers() {
    // Built once and not refreshed, so later changes to the source table do not alter which tiers
    // are held here.
    if (!_cachedOrderedTiers) _cachedOrderedTiers = LeaderboardExt::ToOrdered(*_tiers);
    return *_cachedOrderedTiers;
}

void CachedRuntimeLeaderboard::GetPlayers(int tierIndex, std::vector<LeaderboardPlayer>& players,
                                          std::size_t maxCount) {
    if (!_leaderboardDataProvider) ValidationExtensions::Require(this, _leaderboardDataProvider);
    // Hands itself over, so the provider can ask this leaderboard for its tiers.
    _leaderboardDataProvider->GetPlayers(*this, tierIndex, players, maxCount);
}

}  // namespace game
