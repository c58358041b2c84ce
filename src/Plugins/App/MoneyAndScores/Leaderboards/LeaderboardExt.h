/*
 * Declares the step from the designers' tier table to the sorted runtime one.
 */
#pragma once

#include "Plugins/App/MoneyAndScores/Leaderboards/LeaderboardTiers.h"
#include "Plugins/App/MoneyAndScores/Leaderboards/OrderedTiers.h"

namespace game {

struct LeaderboardExt {
    static OrderedTiers ToOrdered(const LeaderboardTiers& tiers);
};

}  // namespace game
