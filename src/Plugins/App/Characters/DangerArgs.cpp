/*
 * Fills a hit record from its parts; the raw source pointer goes into a handle, while the weapon
 * stays a bare pointer.
 */
#include "Plugins/App/Characters/DangerArgs.h"

#include "Plugins/App/Characters/ITarget.h"

namespace game {

DangerArgs::DangerArgs(float damage, game::DamageType damageType, glm::vec3 direction, ITarget* dangerSource,
                       const void* weapon, bool isEjection)
    : Damage(damage),
      DamageType(damageType),
      Direction(direction),
      Weapon(weapon),
      IsEjection(isEjection),
      _dangerSource(dangerSource) {}

}  // namespace game
