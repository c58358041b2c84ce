#pragma once

#include "Plugins/App/Characters/Team.h"

namespace game {

class IHittable;

class TeamExt {
public:
    // Anyone may attack a different team; a team of None is fair game for everyone, None included.
    static bool CanAttack(Team attackerTeam, Team targetTeam);
    static bool CanAttack(const IHittable& attacker, const IHittable& target);
};

}  // namespace game
