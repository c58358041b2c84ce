#include "Plugins/App/Characters/TeamExt.h"

#include <gtest/gtest.h>

#include <array>

using game::Team;
using game::TeamExt;

namespace {

constexpr std::array kTeams{Team::Ally, Team::Enemy, Team::None, Team::Vehicle, Team::Police};

// Rows attack columns, in the order of kTeams.
constexpr bool kCanAttack[5][5] = {
    // Ally   Enemy  None   Vehicle Police
    {false, true, true, true, true},  // Ally
    {true, false, true, true, true},  // Enemy
    {true, true, true, true, true},   // None
    {true, true, true, false, true},  // Vehicle
    {true, true, true, true, false},  // Police
};

TEST(TeamExt, DifferentTeamsAndTeamNoneMayBeAttacked) {
    for (std::size_t attacker = 0; attacker < kTeams.size(); ++attacker) {
        for (std::size_t target = 0; target < kTeams.size(); ++target) {
            EXPECT_EQ(TeamExt::CanAttack(kTeams[attacker], kTeams[target]), kCanAttack[attacker][target])
                << "attacker " << attacker << ", target " << target;
        }
    }
}

}  // namespace
