/*
 * Checks the scoring rules: when the multi-kill and combo windows close, what they pay, how the
 * reward and streak tables are searched, and how score arithmetic behaves at its limits. The
 * window tests go through Simulate, which plays kills at given steps against KillWindows with a
 * fixed frame time and notes when each window closed and what was paid. The table and arithmetic
 * tests call the static functions and the config directly.
 */
#include "Plugins/App/MoneyAndScores/KillWindows.h"
#include "Plugins/App/MoneyAndScores/Types/EquivalentDamageType.h"
#include "Plugins/App/MoneyAndScores/Types/ScoreMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using game::DamageType;
using game::KillWindows;
using game::ScoreCounterConfig;
using game::TargetType;

constexpr KillWindows::RewardKey kGunCitizen{TargetType::Citizen, DamageType::Gun};

// One kill pays 10, so a payout of 10 or 20 in the tests below tells how many kills were paid
// singly.
ScoreCounterConfig TenPerGunKill() {
    ScoreCounterConfig config;
    config.ScoreRewards = {{TargetType::Citizen, {{DamageType::Gun, 10.0f}}}};
    return config;
}

// Kills at the given steps (before that step's advance), then frames of dt up to the last step.
struct Timeline {
    // Step numbers count finished advances, so step n lies n * dt after the start; -1 means it did
    // not happen. Both keep the first occurrence, while payouts collects each one.
    int multiKillClosedAt = -1;
    int comboEndedAt = -1;
    int comboAfterLastKill = 0;
    std::vector<double> payouts;
};

// A kill at step k is counted after k advances, that is at k * dt. A kill at the last step is
// still counted, but no time passes after it.
Timeline Simulate(const ScoreCounterConfig& config, float dt, const std::vector<int>& kills, int steps) {
    KillWindows windows(config);
    Timeline timeline;
    for (int step = 0; step <= steps; ++step) {
        if (std::find(kills.begin(), kills.end(), step) != kills.end()) {
            windows.CountKill(kGunCitizen);
            timeline.comboAfterLastKill = windows.ComboKills();
        }
        if (step == steps) break;
        const KillWindows::Step result = windows.Advance(dt);
        if (result.multiKillClosed) {
            timeline.payouts.push_back(result.payout);
            // The advance made in round `step` ends at step + 1: with dt 0.1 a close in round 5 is
            // recorded as 6, or 0.6 s.
            if (timeline.multiKillClosedAt < 0) timeline.multiKillClosedAt = step + 1;
        }
        if (result.comboEnded && timeline.comboEndedAt < 0) timeline.comboEndedAt = step + 1;
    }
    return timeline;
}

struct WindowCase {
    const char* name;
    float dt;
    std::vector<int> kills;
    int multiKillClosedAt;
    int comboEndedAt;
    int comboAfterLastKill;
    std::vector<double> payouts;
};

TEST(KillWindows, WindowBoundariesUnderControlledFrameTimes) {
    // The multi-kill window closes once more than 0.5 s have passed since its last kill; the combo
    // ends as soon as 3 s have. In the third row the kill at step 5 restarts both: five further
    // advances reach 0.5 s, the sixth closes the window at 11, and the combo ends at 5 + 30 = 35.
    // In the last row the combo is over at step 30 before that step's kill is counted, so the kill
    // starts again at 1.
    const std::vector<WindowCase> cases = {
        {"the multi-kill window closes once past 0.5 s, not at it", 0.1f, {0}, 6, 30, 1, {10.0}},
        {"the same at 60 frames a second", 1.0f / 60.0f, {0}, 31, 180, 1, {10.0}},
        {"a kill at exactly 0.5 s joins the open window", 0.1f, {0, 5}, 11, 35, 2, {20.0}},
        {"a kill just past it opens a new window", 0.1f, {0, 6}, 6, 36, 2, {10.0, 10.0}},
        {"kills 2.9 s apart keep the combo growing", 0.1f, {0, 29}, 6, 59, 2, {10.0, 10.0}},
        {"a 3 s pause ends the combo", 0.1f, {0, 30}, 6, 30, 1, {10.0, 10.0}},
    };
    const ScoreCounterConfig config = TenPerGunKill();
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // 240 steps make 4 s even at 60 frames a second, enough for a lone kill's 3 s combo to run
        // out.
        const Timeline timeline = Simulate(config, c.dt, c.kills, 240);
        EXPECT_EQ(timeline.multiKillClosedAt, c.multiKillClosedAt);
        EXPECT_EQ(timeline.comboEndedAt, c.comboEndedAt);
        EXPECT_EQ(timeline.comboAfterLastKill, c.comboAfterLastKill);
        EXPECT_EQ(timeline.payouts, c.payouts);
    }
}

TEST(KillWindows, AMultiKillEntryIsTheWholePayoutAndReplacesThePerKillSum) {
    ScoreCounterConfig config = TenPerGunKill();
    // Three kills in one window pay 500, neither 30 nor 530; two do not reach the entry and pay 2
    // * 10.
    config.MultiKillScores = {{3, 500.0f}};
    EXPECT_EQ(Simulate(config, 0.1f, {0, 1, 2}, 60).payouts, std::vector<double>{500.0})
        << "three quick kills";
    EXPECT_EQ(Simulate(config, 0.1f, {0, 1}, 60).payouts, std::vector<double>{20.0})
        << "two are paid per kill";

    config.MultiKillScores = {{2, 300.0f}};
    EXPECT_EQ(Simulate(config, 0.1f, {0}, 60).payouts, std::vector<double>{10.0})
        << "below the smallest streak single kills are paid from the rewards";
}

TEST(KillWindows, TheComboAtTheWindowsCloseMultipliesItsPayout) {
    ScoreCounterConfig config = TenPerGunKill();
    // From a combo of 2 a payout is multiplied by 1.5. The kills at steps 0 and 10 are paid
    // separately, 10 and then 10 * 1.5; those at 0 and 1 are paid together, 20 * 1.5.
    config.ComboScores = {{2, 1.5f}};
    // One kill, paid alone; a second a second later opens a new window with the combo at 2.
    EXPECT_EQ(Simulate(config, 0.1f, {0, 10}, 60).payouts, (std::vector<double>{10.0, 15.0}));
    // Both in one window: the window's own kills count into the combo that multiplies it.
    EXPECT_EQ(Simulate(config, 0.1f, {0, 1}, 60).payouts, std::vector<double>{30.0});

    // After the kill at step 1 the combo ends at step 4 and the window closes at step 7, so the
    // multiplier no longer applies.
    config.ComboTime = 0.3f;  // shorter than the multi-kill window: gone by the payout
    EXPECT_EQ(Simulate(config, 0.1f, {0, 1}, 60).payouts, std::vector<double>{20.0});
}

TEST(ScoreCounterConfig, StreakTablesTakeTheLargestValueReachedInAnyOrder) {
    // Deliberately unsorted, and the entry for 3 is worth less than the one for 2: three kills
    // reach both and get 1.5, since the larger value wins and not the longer streak.
    const std::vector<game::ScoreComboTypes> table = {{5, 3.0f}, {2, 1.5f}, {3, 1.2f}};
    struct Case {
        int kills;
        bool found;
        float value;
    };
    for (const Case c : {Case{0, false, 0.0f}, Case{1, false, 0.0f}, Case{2, true, 1.5f}, Case{3, true, 1.5f},
                         Case{4, true, 1.5f}, Case{5, true, 3.0f}, Case{50, true, 3.0f}}) {
        // Starts at -1 to show that a failed lookup writes 0 rather than leaving the variable as
        // it was.
        float value = -1.0f;
        EXPECT_EQ(ScoreCounterConfig::TryGetScoreMultiplier(c.kills, table, value), c.found) << c.kills;
        EXPECT_EQ(value, c.value) << c.kills;
    }
    float value = 0.0f;
    EXPECT_FALSE(ScoreCounterConfig::TryGetScoreMultiplier(9, {{1, 0.0f}}, value))
        << "a zero entry is no entry";
}

TEST(ScoreCounterConfig, RewardsMatchTheDamageTypeExactlyAndSearchLaterEntriesOfTheKind) {
    ScoreCounterConfig config;
    // The first Citizen group has no Gun entry, so the search goes on to the third group, where
    // the first of the two Gun entries decides: 10, not 99.
    config.ScoreRewards = {
        {TargetType::Citizen, {{DamageType::Melee, 5.0f}}},
        {TargetType::Vehicle, {{DamageType::Gun, 50.0f}}},
        {TargetType::Citizen, {{DamageType::Gun, 10.0f}, {DamageType::Gun, 99.0f}}},
    };
    EXPECT_EQ(config.GetReward(TargetType::Citizen, DamageType::Melee), 5.0f);
    EXPECT_EQ(config.GetReward(TargetType::Citizen, DamageType::Gun), 10.0f) << "later entry, first group";
    EXPECT_EQ(config.GetReward(TargetType::Vehicle, DamageType::Gun), 50.0f);
    EXPECT_EQ(config.GetReward(TargetType::Policeman, DamageType::Gun), 0.0f);
    // Contains the Gun bits plus others. Rewards compare the whole value, so it matches nothing.
    const auto gunPotential = static_cast<DamageType>(static_cast<int>(DamageType::Gun) |
                                                      static_cast<int>(DamageType::GunPotential));
    EXPECT_EQ(config.GetReward(TargetType::Citizen, gunPotential), 0.0f) << "no bit test";
}

TEST(EquivalentDamageType, TheFirstEntryForATypeDecides) {
    const game::EquivalentDamageType table[] = {{DamageType::Explosion, DamageType::Gun},
                                                {DamageType::Explosion, DamageType::Melee},
                                                {DamageType::Car, DamageType::Melee}};
    EXPECT_EQ(game::EquivalentDamageType::Convert(table, DamageType::Explosion), DamageType::Gun);
    EXPECT_EQ(game::EquivalentDamageType::Convert(table, DamageType::Car), DamageType::Melee);
    // A type the table does not list comes back unchanged, as does any type with an empty table.
    EXPECT_EQ(game::EquivalentDamageType::Convert(table, DamageType::Gun), DamageType::Gun);
    EXPECT_EQ(game::EquivalentDamageType::Convert({}, DamageType::Melee), DamageType::Melee);
}

TEST(ScoreMath, FloorsAndSumsAreDefinedAtTheEdges) {
    using game::ScoreMath;
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        std::int64_t floor;
    };
    // Converting a double outside the int64 range is undefined in C++, hence the clamping to the
    // limits; NaN becomes 0. 9223372036854775808.0 is 2^63, one more than the maximum, while its
    // negative is exactly the minimum. Flooring goes downwards, not towards zero: -0.5 gives -1.
    for (const Case c : {Case{12.9, 12}, Case{-0.5, -1}, Case{0.0, 0}, Case{-0.0, 0}, Case{-12.0, -12},
                         Case{std::nan(""), 0}, Case{kInf, kMax}, Case{-kInf, kMin}, Case{1e19, kMax},
                         Case{9223372036854775808.0, kMax}, Case{-9223372036854775808.0, kMin},
                         Case{-1e19, kMin}, Case{1e15 + 0.5, 1000000000000000}}) {
        EXPECT_EQ(ScoreMath::Floor(c.value), c.floor) << c.value;
    }
    // Signed overflow is undefined too, so sums and differences stop at the nearest limit: kMax -
    // 1 plus 5 gives kMax.
    EXPECT_EQ(ScoreMath::Add(kMax - 1, 5), kMax);
    EXPECT_EQ(ScoreMath::Add(kMin + 1, -5), kMin);
    EXPECT_EQ(ScoreMath::Add(40, -2), 38);
    EXPECT_EQ(ScoreMath::Subtract(kMin + 1, 5), kMin);
    EXPECT_EQ(ScoreMath::Subtract(kMax, -1), kMax);
    EXPECT_EQ(ScoreMath::Subtract(10, 25), -15);
}

}  // namespace
