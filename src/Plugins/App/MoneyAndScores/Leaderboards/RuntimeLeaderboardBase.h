#pragma once

#include "Plugins/App/MoneyAndScores/Leaderboards/LeaderboardPlayer.h"
#include "Plugins/App/MoneyAndScores/Leaderboards/OrderedTiers.h"

#include "Engine/Core/Component.h"

#include <cstddef>
#include <vector>

namespace game {

// A leaderboard the screens read: its tiers, and the players of one tier with their places.
class RuntimeLeaderboardBase : public engine::Component {
public:
    virtual const OrderedTiers& Tiers() = 0;
    // Appends until players holds maxCount entries (the local player may add one more).
    virtual void GetPlayers(int tierIndex, std::vector<LeaderboardPlayer>& players, std::size_t maxCount) = 0;
};

// The leaderboard screens look up scene-wide.
class PrimaryRuntimeLeaderboard : public RuntimeLeaderboardBase {};

}  // namespace game
