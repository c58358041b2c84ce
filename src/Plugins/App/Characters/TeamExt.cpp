/*
 * Decides by team alone whether an attack is allowed: Ally against Ally is refused, None against
 * None is allowed.
 */
#include "Plugins/App/Characters/TeamExt.h"

#include "Plugins/App/Characters/IHittable.h"

namespace game {

bool TeamExt::CanAttack(Team attackerTeam, Team targetTeam) {
    return attackerTeam != targetTeam || targetTeam == Team::None;
}

bool TeamExt::CanAttack(const IHittable& attacker, const IHittable& target) {
    return CanAttack(attacker.GetTeam(), target.GetTeam());
}

}  // namespace game
