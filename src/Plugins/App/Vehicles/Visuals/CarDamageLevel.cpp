/*
 * Picks the damage level: a car not working burns at any health, and zero maximum health never
 * smokes.
 */
#include "Plugins/App/Vehicles/Visuals/CarDamageLevel.h"

namespace game {

CarDamageLevel CarDamageLevelOf(bool working, float health, float maxHealth, float smokeBelow) {
    if (!working) return CarDamageLevel::Burning;
    if (maxHealth > 0.0f && health <= maxHealth * smokeBelow) return CarDamageLevel::Smoking;
    return CarDamageLevel::Intact;
}

}  // namespace game
