/*
 * Checks the leaderboard's tiers, its generated opponents and the rows shown for a tier. Minimum
 * scores arrive as text, are parsed and ordered into tiers, and GetPlayers picks the opponents of
 * one tier and fits the local player in among them. Generate takes its random source as a
 * function, so most tests pass a fixed one and know the result; the last test checks that the
 * built-in provider leaves the game's own random stream untouched.
 */
#include "Plugins/App/MoneyAndScores/Leaderboards/GeneratedLeaderboard.h"
#include "Plugins/App/MoneyAndScores/Leaderboards/HardcodedLeaderboardDataProvider.h"
#include "Plugins/App/MoneyAndScores/Leaderboards/LeaderboardExt.h"
#include "Plugins/App/MoneyAndScores/Leaderboards/LeaderboardTiers.h"

#include "Engine/Core/Errors.h"
#include "Engine/Util/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::GeneratedLeaderboard;
using game::LeaderboardTiers;
using game::OrderedTiers;

OrderedTiers Tiers(std::vector<LeaderboardTiers::Tier> tiers) {
    return game::LeaderboardExt::ToOrdered(LeaderboardTiers(std::move(tiers)));
}

// Scores do not depend on the draws, so answering with the minimum gives names that are equally
// predictable.
std::vector<GeneratedLeaderboard::Opponent> Opponents() {
    return GeneratedLeaderboard::Generate([](int min, int) { return min; });
}

TEST(Leaderboard, TiersOrderByMinimumAndTheLastHasNoEnd) {
    const OrderedTiers tiers = Tiers({{"Gold", "1000"}, {"Bronze", "0"}, {"Silver", "100"}});
    ASSERT_EQ(tiers.Count(), 3);
    EXPECT_EQ(tiers.GetAt(0).Name(), "Bronze");
    EXPECT_EQ(tiers.GetAt(2).Name(), "Gold");
    struct Case {
        std::int64_t score;
        int tier;
    };
    // A tier runs from its minimum up to, but not including, the next one: 999 is still Silver and
    // 1000 is Gold. The last tier takes whatever lies above.
    for (const Case c : {Case{0, 0}, Case{99, 0}, Case{100, 1}, Case{999, 1}, Case{1000, 2}, Case{5000, 2},
                         Case{std::numeric_limits<std::int64_t>::max(), 2}}) {
        EXPECT_EQ(tiers.GetIndexFor(c.score), c.tier) << c.score;
        // Includes must agree with GetIndexFor, so a score belongs to one tier and no other.
        for (int i = 0; i < tiers.Count(); ++i) EXPECT_EQ(tiers.Includes(i, c.score), i == c.tier) << c.score;
    }
    EXPECT_TRUE(tiers.HasNext(1));
    EXPECT_FALSE(tiers.HasNext(2));
    try {
        Tiers({{"Silver", "100"}}).GetIndexFor(99);
        ADD_FAILURE() << "a score below every tier";
    } catch (const engine::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "There is not tier for score 99.");
    }
}

TEST(Leaderboard, MinimumScoresParseWholeOrReadZero) {
    struct Case {
        const char* text;
        std::int64_t value;
        const char* error;
    };
    // Parsing and validating differ for -5: it reads as -5 but is refused as a minimum. Leading
    // blanks, trailing letters and numbers too large for 64 bits read as 0.
    for (const Case c :
         {Case{"250", 250, ""}, Case{"0", 0, ""}, Case{"-5", -5, "Min score should be non-negative."},
          Case{"12abc", 0, "Can't parse min score."}, Case{"", 0, "Can't parse min score."},
          Case{" 7", 0, "Can't parse min score."},
          Case{"99999999999999999999", 0, "Can't parse min score."}}) {
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ((LeaderboardTiers::Tier{"t", c.text}.MinScore()), c.value) << c.text;
        // Holds a marker so that a successful validation is seen to clear the text, not merely
        // leave it alone.
        std::string error = "unset";
        EXPECT_EQ(LeaderboardTiers::Tier::ValidateMinScore(c.text, error), std::string(c.error).empty())
            << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    // The numbers are 10, 300, 0 for the unparsable x, and 20, which gives B, D, A, C.
    LeaderboardTiers tiers({{"A", "10"}, {"B", "300"}, {"C", "x"}, {"D", "20"}});
    tiers.Sort();
    std::string order;
    for (const auto& tier : tiers.Tiers()) order += tier.Name;
    EXPECT_EQ(order, "BDAC") << "highest first; what does not parse counts as 0";
    EXPECT_THROW(game::Tier(static_cast<const char*>(nullptr), 0), engine::ArgumentNullException);
}

TEST(Leaderboard, OpponentsAreFortyPowersOfTwoFromTheTopDown) {
    std::vector<int> draws;
    // The upper bound is exclusive, so max - 1 is the highest draw: 4 of 5 becomes the digit 5,
    // and 3 of 4 the letter D.
    const auto opponents = GeneratedLeaderboard::Generate([&](int, int max) {
        draws.push_back(max);
        return max - 1;
    });
    ASSERT_EQ(opponents.size(), 40u);
    // Scores are 2^n + 10 with n from 39 down to 0, so the last is 1 + 10 = 11.
    EXPECT_EQ(opponents.front().Score, (std::int64_t{1} << 39) + 10);
    EXPECT_EQ(opponents.back().Score, 11);
    for (std::size_t i = 1; i < opponents.size(); ++i) EXPECT_GT(opponents[i - 1].Score, opponents[i].Score);
    EXPECT_EQ(opponents.front().Name, "Player D5") << "the digit is drawn first, then the letter";
    ASSERT_GE(draws.size(), 2u);
    EXPECT_EQ(draws[0], 5);
    EXPECT_EQ(draws[1], 4);
    // Names are "Player " then a letter A-D and a digit 1-5 (no std::regex: GCC 12 warns inside it
    // under the sanitizers).
    for (const auto& opponent : GeneratedLeaderboard::Generate(
             [n = 0](int min, int max) mutable { return min + (n++ % (max - min)); })) {
        const std::string& name = opponent.Name;
        EXPECT_TRUE(name.size() == 9 && name.starts_with("Player ") && name[7] >= 'A' && name[7] <= 'D' &&
                    name[8] >= '1' && name[8] <= '5')
            << name;
    }
}

struct RanksCase {
    const char* name;
    std::int64_t highScore;
    int tierIndex;
    std::size_t maxCount;
    // Score and place of each row; -1 marks "You".
    std::vector<std::pair<std::int64_t, int>> rows;
};

TEST(Leaderboard, TheLocalPlayerTakesItsPlaceAmongTheOpponentsOfItsTier) {
    const OrderedTiers tiers = Tiers({{"Bronze", "0"}, {"Silver", "100"}});
    const auto opponents = Opponents();
    constexpr int You = -1;
    // Bronze covers 0 to 99, which holds seven opponents: 74, 42, 26, 18, 14, 12 and 11; the next,
    // 138, is Silver. The player pushes out the first opponent scoring less, so 30 stands where 26
    // was and the list stays at seven. With nobody below, as at 5, the player is added as an
    // eighth row. A cut list may grow by one row for the player, who keeps the place from the full
    // list: 30 is still third after a single opponent.
    const std::vector<RanksCase> cases = {
        {"30 replaces the opponent below it",
         30,
         0,
         10,
         {{74, 1}, {42, 2}, {You, 3}, {18, 4}, {14, 5}, {12, 6}, {11, 7}}},
        {"a tie ranks the opponent first",
         42,
         0,
         10,
         {{74, 1}, {42, 2}, {You, 3}, {18, 4}, {14, 5}, {12, 6}, {11, 7}}},
        {"the tier's best", 80, 0, 10, {{You, 1}, {42, 2}, {26, 3}, {18, 4}, {14, 5}, {12, 6}, {11, 7}}},
        {"below every opponent",
         5,
         0,
         10,
         {{74, 1}, {42, 2}, {26, 3}, {18, 4}, {14, 5}, {12, 6}, {11, 7}, {You, 8}}},
        {"a cut list adds You at its real place", 30, 0, 1, {{74, 1}, {You, 3}}},
        {"a cut list with a tie at its end", 74, 0, 1, {{74, 1}, {You, 2}}},
        {"a cut list led by You", 80, 0, 1, {{You, 1}}},
        {"another tier never lists You",
         30,
         1,
         3,
         {{(std::int64_t{1} << 39) + 10, 1},
          {(std::int64_t{1} << 38) + 10, 2},
          {(std::int64_t{1} << 37) + 10, 3}}},
    };
    for (const RanksCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<game::LeaderboardPlayer> players;
        GeneratedLeaderboard::GetPlayers(tiers, opponents, c.tierIndex, c.highScore, players, c.maxCount);
        ASSERT_EQ(players.size(), c.rows.size());
        for (std::size_t i = 0; i < players.size(); ++i) {
            // The sentinel cannot clash with a real row, since opponents score at least 11; the
            // player's score comes from highScore instead.
            const bool you = c.rows[i].first == You;
            EXPECT_EQ(players[i].IsLocal, you) << i;
            EXPECT_EQ(players[i].Name == "You", you) << i;
            EXPECT_EQ(players[i].Score, you ? c.highScore : c.rows[i].first) << i;
            EXPECT_EQ(players[i].Place, c.rows[i].second) << i;
        }
    }
}

}  // namespace

namespace {

// Showing the leaderboard must not shift what a replay of the same seed does next.
TEST(Leaderboard, TheGeneratedFieldLeavesTheGamesRandomStreamAlone) {
    engine::Random::InitState(5);
    const float expected = engine::Random::Value01();
    // The same seed starts the same stream, so a single draw taken from it by the leaderboard
    // would make the final line read a later value than `expected`.
    engine::Random::InitState(5);
    game::HardcodedLeaderboardDataProvider::ResetPlayers();
    EXPECT_EQ(game::HardcodedLeaderboardDataProvider::Players().size(), 40u);
    EXPECT_EQ(engine::Random::Value01(), expected);
}

}  // namespace
