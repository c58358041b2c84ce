/*
 * Bounds a requested reserve before passing it to the arsenal.
 */
#include "Plugins/App/Weapons/CharacterArsenalExt.h"

#include "Plugins/App/Weapons/CharacterArsenal.h"

#include <algorithm>

namespace game {

void CharacterArsenalExt::SetProjectilesCountClamped(CharacterArsenal& arsenal, const WeaponConfig& weapon,
                                                     int newCount) {
    // A negative maximum is raised to 0, because std::clamp is undefined when its bounds are
    // reversed.
    const int clamped = std::clamp(newCount, 0, std::max(0, arsenal.GetMaxAmmo(&weapon)));
    arsenal.SetProjectilesCount(weapon, clamped, false);
}

}  // namespace game
