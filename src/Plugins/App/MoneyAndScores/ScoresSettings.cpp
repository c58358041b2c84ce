/*
 * Loads the scoring data from a content document into a ScoresSettings. Load opens the file and
 * reads it section by section; nested objects and array entries go to small functions that get a
 * ContentReader of their own. Limits on numbers and counts are passed along with the keys they
 * apply to. The tiers get a further check across all rows before they are accepted.
 */
#include "Plugins/App/MoneyAndScores/ScoresSettings.h"

#include "Engine/Content/ContentDocument.h"

#include <algorithm>

namespace game {

namespace {

// The accepted spellings are listed here; a new TargetType needs its entry before files can use
// it.
TargetType ReadTarget(engine::ContentReader& r, std::string_view key) {
    return r.RequiredEnum<TargetType>(key, {{"Citizen", TargetType::Citizen},
                                            {"Policeman", TargetType::Policeman},
                                            {"Vehicle", TargetType::Vehicle}});
}

DamageType ReadDamage(engine::ContentReader& r, std::string_view key) {
    return r.RequiredEnum<DamageType>(key, {{"Gun", DamageType::Gun},
                                            {"Melee", DamageType::Melee},
                                            {"Explosion", DamageType::Explosion},
                                            {"Car", DamageType::Car},
                                            {"GunPotential", DamageType::GunPotential}});
}

// One row of either the combo or the multi-kill table. The streak must not be negative, but the
// multiplier has no limit.
ScoreComboTypes ReadStreak(engine::ContentReader& r) {
    return {r.RequiredInt("KillStreak", engine::Limits::AtLeast(0)), r.RequiredFloat("Multiplier")};
}

ScoreTypeReward ReadReward(engine::ContentReader& r) {
    ScoreTypeReward reward;
    reward.TargetType = ReadTarget(r, "Target");
    reward.WeaponScoreGroups = r.Array("Groups", [](engine::ContentReader& g) {
        return ScoreTypeReward::WeaponScoreGroup{ReadDamage(g, "Damage"), g.RequiredFloat("Score")};
    });
    return reward;
}

// Fills two results: the config is returned, while the equivalents go out by reference because the
// file keeps them inside Score and ScoresSettings keeps them beside it.
ScoreCounterConfig ReadScore(engine::ContentReader& r, std::vector<EquivalentDamageType>& equivalents) {
    ScoreCounterConfig config;
    // The member's own default is passed as the fallback.
    config.ComboTime = r.Float("ComboTime", config.ComboTime, engine::Limits::AtLeast(0));
    config.MultiKillTime = r.Float("MultiKillTime", config.MultiKillTime, engine::Limits::AtLeast(0));
    config.ScoreRewards = r.Array("Rewards", ReadReward);
    config.ComboScores = r.Array("ComboScores", ReadStreak);
    config.MultiKillScores = r.Array("MultiKillScores", ReadStreak);
    equivalents = r.Array("EquivalentDamageTypes", [](engine::ContentReader& e) {
        return EquivalentDamageType{ReadDamage(e, "From"), ReadDamage(e, "To")};
    });
    return config;
}

// Screens look every high score up in the tiers, so a table with a gap below its lowest minimum
// is refused here rather than failing there.
LeaderboardTiers ReadTiers(engine::ContentReader& r) {
    std::vector<LeaderboardTiers::Tier> tiers = r.Array(
        "Tiers",
        [](engine::ContentReader& t) {
            LeaderboardTiers::Tier tier{t.RequiredString("Name"), t.RequiredString("MinScore")};
            std::string error;
            // Must come before MinScore is used: that turns unreadable text into 0, so "abc" would
            // otherwise pass as the lowest tier.
            if (!LeaderboardTiers::Tier::ValidateMinScore(tier._minScore, error)) t.Fail("MinScore", error);
            return tier;
        },
        engine::CountLimits::AtLeast(1));
    // The count limit above asks for at least one tier, so lowest can be dereferenced. The rows
    // may come in any order.
    const auto lowest = std::min_element(
        tiers.begin(), tiers.end(), [](const auto& a, const auto& b) { return a.MinScore() < b.MinScore(); });
    // Negatives are already refused, so the lowest is 0 or more. Minimums of 100 and 500 fail: a
    // score of 50 would have no tier.
    if (lowest->MinScore() != 0) r.Fail("Tiers", "the lowest tier must start at 0");
    return LeaderboardTiers(std::move(tiers));
}

}  // namespace

ScoresSettings ScoresSettings::Load(const std::filesystem::path& file) {
    return engine::ContentDocument::Load(file, file.string()).Read([](engine::ContentReader& r) {
        ScoresSettings settings;
        settings.score = r.Object(
            "Score", [&](engine::ContentReader& s) { return ReadScore(s, settings.equivalentDamageTypes); });
        settings.money.Rewards = r.Array("Money", [](engine::ContentReader& m) {
            return MoneyTypeReward{ReadTarget(m, "Target"),
                                   m.RequiredInt64("Money", engine::Limits::AtLeast(0))};
        });
        settings.timerDuration = r.Float("TimerDuration", settings.timerDuration, engine::Limits::AtLeast(0));
        settings.tiers = ReadTiers(r);
        return settings;
    });
}

}  // namespace game
