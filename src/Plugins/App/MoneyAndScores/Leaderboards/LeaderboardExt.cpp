/*
 * Turns text tiers into numeric ones, which the OrderedTiers constructor sorts.
 */
#include "Plugins/App/MoneyAndScores/Leaderboards/LeaderboardExt.h"

namespace game {

OrderedTiers LeaderboardExt::ToOrdered(const LeaderboardTiers& tiers) {
    std::vector<Tier> ordered;
    ordered.reserve(tiers.Tiers().size());
    // Text that does not parse becomes a minimum of 0.
    for (const LeaderboardTiers::Tier& tier : tiers.Tiers()) ordered.emplace_back(tier.Name, tier.MinScore());
    return OrderedTiers(std::move(ordered));
}

}  // namespace game
