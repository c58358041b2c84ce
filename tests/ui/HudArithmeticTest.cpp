/*
 * Checks the number and text rules behind the HUD without a window or a UI tree: designer number
 * patterns, the loading percentage, the money count-up, the combo ring and the kill caption. Most
 * of it is tables of inputs with exact expected results. MoneyCountUp keeps state from call to
 * call, so the steps of its test depend on their order, while the ring's state is just the fill
 * that the caller passes back into Advance.
 */
#include "Plugins/App/UI/Formatting/DesignerFormat.h"
#include "Plugins/App/UI/Loader/LoadingPercent.h"
#include "Plugins/App/UI/MoneyCountUp.h"
#include "Plugins/App/UI/Multikill/ComboFill.h"
#include "Plugins/App/UI/Multikill/KillCaption.h"

#include "Engine/Core/Errors.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using game::ComboFill;
using game::DamageType;
using game::MoneyCountUp;
using game::TargetType;

TEST(DesignerFormat, PatternsAsDesignersWriteThemAndTyposShownAsWritten) {
    struct Case {
        const char* pattern;
        double value;
        const char* shown;
    };
    // 2.125 and the .5 values are exact in binary, so these are true halves and the even neighbour
    // wins: 2.12, 12, 14 and -2. The value 20000001 has no exact float, so it comes out right only
    // if the number stays a double all the way.
    const Case cases[] = {
        {"+{0:0}", 750.0, "+750"},
        {"+{0:0}", 12.5, "+12"},  // halves to even
        {"+{0:0}", 13.5, "+14"},
        {"{0:0.00} s", 2.125, "2.12 s"},
        {"{0}", 1.5, "1.5"},
        {"{{0}} = {0:0}", 3.0, "{0} = 3"},
        {"{0:0}", -2.5, "-2"},
        {"{0:0}", 20000001.0, "20000001"},
        // Not ours to read: copied as written, never thrown.
        {"+{0:N0}", 5.0, "+{0:N0}"},
        {"{1}", 5.0, "{1}"},
        {"{0", 5.0, "{0"},
        {"}{", 5.0, "}{"},
        {"", 5.0, ""},
        {"{0:0}", std::nan(""), "NaN"},
    };
    for (const Case& c : cases) {
        // Starts non-empty, so a formatter that replaced the text instead of appending to it would
        // fail each case.
        std::string out = "x";
        game::AppendDesignerFormat(out, c.pattern, c.value);
        EXPECT_EQ(out, std::string("x") + c.shown) << c.pattern << " with " << c.value;
    }
}

TEST(LoadingPercent, RoundsHalvesToEvenAndStopsAtNinetyWhileHeld) {
    // 0.125 and 0.375 give the exact halves 12.5 and 37.5, which go to the even neighbours: one
    // down to 12, the other up to 38.
    const std::array<std::pair<float, int>, 7> cases{
        {{0.0f, 0}, {0.125f, 12}, {0.375f, 38}, {0.005f, 0}, {0.5f, 50}, {0.9f, 90}, {1.0f, 100}}};
    for (const auto& [progress, percent] : cases)
        EXPECT_EQ(game::LoadingPercent(progress), percent) << progress;
}

TEST(MoneyCountUp, BigBalancesShowExactlyWhenSnappedAndOnArrival) {
    MoneyCountUp money;
    money.Snap(20'000'001);
    EXPECT_EQ(money.Shown(), 20'000'001) << "a float would have shown 20,000,000";
    money.SetTarget(20'000'501);
    // The argument is the most that the shown amount may move in this call: 20,000,001 goes to
    // 20,000,201 and then to 20,000,401. Only 100 is left for the third call, so it stops at the
    // target, reports Steady and drops the target.
    EXPECT_EQ(money.Advance(200.0), MoneyCountUp::Trend::Up);
    EXPECT_EQ(money.Shown(), 20'000'201);
    EXPECT_EQ(money.Advance(200.0), MoneyCountUp::Trend::Up);
    EXPECT_EQ(money.Advance(200.0), MoneyCountUp::Trend::Steady) << "the last step lands on the target";
    EXPECT_FALSE(money.HasTarget());
    EXPECT_EQ(money.Shown(), 20'000'501);

    // Far past what a double holds exactly: the arrival is still the exact amount.
    money.Snap(0);
    // This is 2^53 + 1, the first whole number a double cannot hold. The step of 1.0e16 is larger
    // than the distance, so one call arrives, and the amount has to come from the integer target
    // and not from the stepped double.
    money.SetTarget(9'007'199'254'740'993);
    EXPECT_EQ(money.Advance(1.0e16), MoneyCountUp::Trend::Steady);
    EXPECT_EQ(money.Shown(), 9'007'199'254'740'993);

    money.SetTarget(9'007'199'254'740'000);
    EXPECT_EQ(money.Advance(10.0), MoneyCountUp::Trend::Down);
    EXPECT_EQ(money.Advance(0.0), MoneyCountUp::Trend::Down) << "no speed, no arrival";
}

TEST(ComboFill, TargetsBetweenThresholds) {
    // Between two thresholds the fill is the share of that segment already covered: 4 kills give
    // (4 - 3) / (5 - 3) = 0.5 and 6 give (6 - 5) / (10 - 5) = 0.2. A count exactly on a threshold
    // is a full ring and not an empty next one, and past the last threshold the ring stays full.
    const std::vector<int> thresholds{3, 5, 10};
    const std::array<std::pair<int, float>, 8> cases{{{0, 0.0f},
                                                      {1, 1.0f - 2.0f / 3.0f},
                                                      {3, 1.0f},
                                                      {4, 0.5f},
                                                      {5, 1.0f},
                                                      {6, 0.2f},
                                                      {10, 1.0f},
                                                      {12, 1.0f}}};
    for (const auto& [kills, fill] : cases)
        EXPECT_FLOAT_EQ(ComboFill::Target(kills, thresholds), fill) << kills;
}

TEST(ComboFill, ARingPastAThresholdClosesBeforeFillingTheNextSegment) {
    // From a full ring (five kills) to six kills: up to 1, round to 0, then up to 0.2.
    float fill = 1.0f;
    std::vector<float> seen;
    for (int frame = 0; frame < 6; ++frame) {
        // A fill above the target keeps rising until it passes 1. From 1.0 the step reaches 1.1,
        // which becomes 0 and not 0.1: the excess is dropped.
        fill = ComboFill::Advance(fill, 0.2f, 0.1f);
        seen.push_back(fill);
    }
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_FLOAT_EQ(seen[0], 0.0f) << "1.1 is past the end of the circle";
    EXPECT_FLOAT_EQ(seen[1], 0.1f);
    EXPECT_FLOAT_EQ(seen[2], 0.2f);
    EXPECT_FLOAT_EQ(seen[5], 0.2f) << "and stays on its target";
    // Below the target it never passes it.
    EXPECT_FLOAT_EQ(ComboFill::Advance(0.45f, 0.5f, 0.1f), 0.5f);
    // Above the target (a new segment after a threshold) it rises first.
    EXPECT_FLOAT_EQ(ComboFill::Advance(0.8f, 0.2f, 0.1f), 0.9f);
}

TEST(KillCaption, ComboMessagesFirstThenTheKindOfKillThenTheFallback) {
    // The messages are indexed by the combo count, so 2 gives "Double" and 3 gives "Triple". The
    // blanks at 0 and 1 leave a single kill to be described by its target and damage.
    const game::KillCaption captions({"", "", "Double", "Triple"},
                                     {{TargetType::Citizen, DamageType::Melee, "Knocked out"},
                                      {TargetType::Citizen, DamageType::Gun, "Gunned down"},
                                      {TargetType::Vehicle, DamageType::Explosion, "Wrecked"}});
    struct Case {
        int combo;
        TargetType target;
        DamageType damage;
        const char* shown;
    };
    const Case cases[] = {
        {1, TargetType::Citizen, DamageType::Gun, "Gunned down"},
        {1, TargetType::Citizen, DamageType::Melee, "Knocked out"},
        {2, TargetType::Citizen, DamageType::Gun, "Double"},
        {3, TargetType::Vehicle, DamageType::Car, "Triple"},
        {7, TargetType::Citizen, DamageType::Melee, "Triple"},  // past the end: the last one
        {1, TargetType::Policeman, DamageType::Gun, "Kill"},
        {1, TargetType::Vehicle, DamageType::Car, "Kill"},
    };
    // A kind of kill needs both target and damage to match. A vehicle hit by a car has no entry,
    // although vehicles have one for explosions, and so gets "Kill".
    for (const Case& c : cases) EXPECT_EQ(captions.For(c.combo, c.target, c.damage), c.shown) << c.combo;

    // A blank message falls through to the kind of kill; a whitespace one too.
    const game::KillCaption blank({"", "  ", "x"}, {{TargetType::Citizen, DamageType::Gun, "Gunned down"}});
    // A combo of 1 picks the message of two spaces at index 1, so this is the whitespace case.
    EXPECT_EQ(blank.For(1, TargetType::Citizen, DamageType::Gun), "Gunned down");
    EXPECT_THROW(game::KillCaption({}, {}), engine::ArgumentException);
}

}  // namespace
