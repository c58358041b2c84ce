/*
 * Checks how the score settings are read from JSON: the shipped file must give the expected
 * values, and broken files must be refused with a message that names the problem. The refusal test
 * writes small texts to temporary files and loads each through ScoresSettings::Load, the same
 * entry point as the shipped file.
 */
#include "engine/TempDirectory.h"

#include "Plugins/App/MoneyAndScores/Leaderboards/LeaderboardExt.h"
#include "Plugins/App/MoneyAndScores/ScoresSettings.h"

#include "Engine/Content/ContentError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::ScoresSettings;

TEST(ScoresSettings, TheShippedTablesLoad) {
    // The path comes from the MM_CONTENT_DIR macro, which the build has to define, so the real
    // content file is read and a change to its balance values must be made here too.
    const ScoresSettings settings =
        ScoresSettings::Load(std::filesystem::path(MM_CONTENT_DIR) / "scores" / "scores.json");
    EXPECT_EQ(settings.timerDuration, 420.0f);
    EXPECT_EQ(settings.score.ComboTime, 3.0f);
    EXPECT_EQ(settings.score.MultiKillTime, 0.5f);
    // Starts at 0, so that a failed lookup, which does not end the test, still leaves a defined
    // value to compare.
    float multiKill = 0.0f;
    EXPECT_TRUE(settings.score.TryGetMultiKillScore(3, multiKill));
    EXPECT_EQ(multiKill, 500.0f);
    EXPECT_EQ(settings.score.GetReward(game::TargetType::Citizen, game::DamageType::Gun), 10.0f);
    std::int64_t money = 0;
    EXPECT_TRUE(settings.money.TryGetReward(game::TargetType::Policeman, money));
    EXPECT_EQ(money, 20);
    // The lowest possible score must already have a tier: 0 falls into the first one.
    EXPECT_EQ(game::LeaderboardExt::ToOrdered(settings.tiers).GetIndexFor(0), 0);
}

// A file with the given tiers and nothing else but what is required.
std::string WithTiers(const std::string& tiers) {
    // The tables are present but empty, so a failure can only come from the tiers passed in.
    return R"({"Score": {"Rewards": [], "ComboScores": [], "MultiKillScores": [], "EquivalentDamageTypes": []},
               "Money": [], "Tiers": )" +
           tiers + "}";
}

TEST(ScoresSettings, TierTablesThatLeaveScoresWithoutATierAreRefusedAtLoad) {
    struct Case {
        const char* name;
        std::string text;
        const char* problem;  // empty: loads
    };
    // The valid case lists 50 before 0, which shows that file order does not matter. In the
    // negative case another tier does start at 0, so the minus sign is what gets it refused.
    const Case cases[] = {
        {"starts at 0 in any order",
         WithTiers(R"([{"Name": "B", "MinScore": "50"}, {"Name": "A", "MinScore": "0"}])"), ""},
        {"starts above 0", WithTiers(R"([{"Name": "A", "MinScore": "10"}, {"Name": "B", "MinScore": "50"}])"),
         "the lowest tier must start at 0"},
        {"a minimum that is no number",
         WithTiers(R"([{"Name": "A", "MinScore": "0"}, {"Name": "B", "MinScore": "lots"}])"),
         "Can't parse min score."},
        {"a negative minimum",
         WithTiers(R"([{"Name": "A", "MinScore": "-1"}, {"Name": "B", "MinScore": "0"}])"),
         "Min score should be non-negative."},
        {"no tiers", WithTiers("[]"), "expected at least 1"},
        {"an unknown target", R"({"Score": {"Rewards": [{"Target": "Dog", "Groups": []}]}, "Money": [],
               "Tiers": [{"Name": "A", "MinScore": "0"}]})",
         "Dog"},
        {"negative money", R"({"Score": {}, "Money": [{"Target": "Citizen", "Money": -5}],
               "Tiers": [{"Name": "A", "MinScore": "0"}]})",
         "Money"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory temp;
        const auto file = temp.Write("scores.json", c.text);
        if (std::string(c.problem).empty()) {
            EXPECT_NO_THROW(ScoresSettings::Load(file));
            continue;
        }
        try {
            ScoresSettings::Load(file);
            // Non-fatal, so the remaining cases still run after one loads by mistake.
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& error) {
            // Looks for a part of the message, since the full text may say more, such as where the
            // bad value is.
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
}

}  // namespace
