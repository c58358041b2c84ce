#pragma once

#include "Plugins/App/MoneyAndScores/Leaderboards/RuntimeLeaderboardBase.h"

#include <vector>

namespace game {

class GameMode;
class RuntimeGameMode;

// Answers with the leaderboard mapped to the running mode, or the fallback.
class ModeRuntimeLeaderboard : public PrimaryRuntimeLeaderboard {
public:
    struct Mapping {
        const GameMode* Mode = nullptr;
        RuntimeLeaderboardBase* Leaderboard = nullptr;
    };

    // The leaderboards must live as long as this one; the fallback is required.
    ModeRuntimeLeaderboard(std::vector<Mapping> mappings, RuntimeLeaderboardBase* fallback);

    const OrderedTiers& Tiers() override { return Current().Tiers(); }
    void GetPlayers(int tierIndex, std::vector<LeaderboardPlayer>& players, std::size_t maxCount) override {
        Current().GetPlayers(tierIndex, players, maxCount);
    }

private:
    RuntimeLeaderboardBase& Current();

    std::vector<Mapping> _mappings;
    RuntimeLeaderboardBase* _fallback;
    RuntimeGameMode* _runtimeGameMode = nullptr;
};

}  // namespace game
