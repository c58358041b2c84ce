/*
 * Feeds a leaderboard from one generated field of opponents shared by all instances. GetPlayers
 * takes the tiers from the leaderboard, the field from Players and the local score from the high
 * score provider, and leaves the row building to GeneratedLeaderboard. The field is made, and the
 * provider looked up, on first use.
 */
#include "Plugins/App/MoneyAndScores/Leaderboards/HardcodedLeaderboardDataProvider.h"

#include "Plugins/App/MoneyAndScores/HighScoreProviders/IHighScoreProvider.h"
#include "Plugins/App/MoneyAndScores/Leaderboards/RuntimeLeaderboardBase.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Util/RandomGenerator.h"

#include <optional>
#include <random>

namespace game {

namespace {
// A function-local static, so it is built on the first call whatever the order of static
// initialization.
std::optional<std::vector<GeneratedLeaderboard::Opponent>>& Field() {
    static std::optional<std::vector<GeneratedLeaderboard::Opponent>> field;
    return field;
}
}  // namespace

const std::vector<GeneratedLeaderboard::Opponent>& HardcodedLeaderboardDataProvider::Players() {
    auto& field = Field();
    if (!field) {
        // A source of its own: the names change from run to run, and the game's seeded stream,
        // which replays depend on, is left alone.
        engine::RandomGenerator random(std::random_device{}());
        field =
            GeneratedLeaderboard::Generate([&random](int min, int max) { return random.Range(min, max); });
    }
    return *field;
}

void HardcodedLeaderboardDataProvider::ResetPlayers() {
    // Destroys the vector, so references handed out by Players dangle after this.
    Field().reset();
}

void HardcodedLeaderboardDataProvider::GetPlayers(RuntimeLeaderboardBase& leaderboard, int tierIndex,
                                                  std::vector<LeaderboardPlayer>& players,
                                                  std::size_t maxCount) {
    if (!_provider) ValidationExtensions::RequireInParent(this, _provider);
    GeneratedLeaderboard::GetPlayers(leaderboard.Tiers(), Players(), tierIndex, _provider->HighScore(),
                                     players, maxCount);
}

}  // namespace game
