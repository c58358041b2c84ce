#include "Plugins/App/PickUps/PickupDropChoice.h"

#include "Engine/Core/Errors.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::PickupDropChoice;
using Candidate = PickupDropChoice::WeaponCandidate;

TEST(PickupDropChoice, TheHealthBandIsTheFirstWhoseMinimumIsReached) {
    const std::vector<game::DropSpawnConfig::MedkitDropChances> bands{
        {0.7f, 0.1f}, {0.3f, 0.5f}, {0.0f, 0.9f}};
    const struct {
        float health;
        float chance;
    } cases[] = {{1.0f, 0.1f}, {0.8f, 0.1f}, {0.7f, 0.1f}, {0.69f, 0.5f},
                 {0.5f, 0.5f}, {0.1f, 0.9f}, {0.0f, 0.9f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.health);
        EXPECT_EQ(PickupDropChoice::BandFor(bands, c.health).MedKitDropChance, c.chance);
    }
    // Below every band the highest applies.
    const std::vector<game::DropSpawnConfig::MedkitDropChances> noFloor{{0.7f, 0.1f}, {0.3f, 0.5f}};
    EXPECT_EQ(PickupDropChoice::BandFor(noFloor, 0.1f).MedKitDropChance, 0.1f);
    EXPECT_THROW(PickupDropChoice::BandFor({}, 0.5f), engine::ArgumentOutOfRangeException);

    // The draw includes both ends.
    EXPECT_TRUE(PickupDropChoice::ChoosesMedkit(bands[1], 0.5f));
    EXPECT_FALSE(PickupDropChoice::ChoosesMedkit(bands[1], 0.5001f));
    EXPECT_TRUE(PickupDropChoice::ChoosesMedkit(bands[2], 0.0f));
    EXPECT_FALSE(PickupDropChoice::ChoosesMedkit({0.0f, 0.0f}, 0.0001f));
}

TEST(PickupDropChoice, AKindTakesPartWhileItsReserveIsAtMostHalfItsMaximumInWholeRounds) {
    const struct {
        int reserve;
        int maxAmmo;
        bool shortOf;
    } cases[] = {{15, 30, true},  {16, 30, false}, {15, 31, true},
                 {16, 31, false}, {0, 1, true},    {1, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.reserve) + " of " + std::to_string(c.maxAmmo));
        EXPECT_EQ(PickupDropChoice::IsShortOf({1.0f, c.reserve, c.maxAmmo}), c.shortOf);
    }
}

// Pistol (weight 0.6) and shotgun (0.4): whatever the draw, a player short only of shotgun
// rounds gets the shotgun; one full on both gets them by weight, the boundary going to the first.
TEST(PickupDropChoice, TheRouletteDrawsAmongTheKindsInPlayByWeight) {
    std::vector<std::size_t> roulette;
    const std::vector<Candidate> shortOfShotgun{{0.6f, 20, 30}, {0.4f, 2, 24}};
    for (float r : {0.0f, 0.3f, 0.6f, 0.61f, 1.0f})
        EXPECT_EQ(PickupDropChoice::ChooseWeapon(shortOfShotgun, roulette, r), 1u) << r;

    const std::vector<Candidate> full{{0.6f, 30, 30}, {0.4f, 24, 24}};
    const struct {
        float r;
        std::size_t kind;
    } draws[] = {{0.0f, 0}, {0.6f, 0}, {0.6001f, 1}, {1.0f, 1}};
    for (const auto& d : draws) EXPECT_EQ(PickupDropChoice::ChooseWeapon(full, roulette, d.r), d.kind) << d.r;

    // Only the kinds in play count toward the total the draw is scaled by.
    const std::vector<Candidate> threeKinds{{0.5f, 0, 30}, {0.3f, 30, 30}, {0.2f, 0, 10}};
    EXPECT_EQ(PickupDropChoice::ChooseWeapon(threeKinds, roulette, 0.7f), 0u);
    EXPECT_EQ(PickupDropChoice::ChooseWeapon(threeKinds, roulette, 0.72f), 2u);
    EXPECT_THROW(PickupDropChoice::ChooseWeapon({}, roulette, 0.5f), engine::ArgumentOutOfRangeException);
}

}  // namespace
