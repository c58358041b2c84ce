#pragma once

#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Gun.h"

namespace game {

// The equipped gun while it reloads, with the time still to go; null when nothing reloads.
inline const Gun* ReloadingGun(const CharacterArsenal& arsenal, float& remainingTime) {
    Weapon* equipped = nullptr;
    if (!arsenal.TryGetEquippedWeapon(equipped)) return nullptr;
    const auto* gun = dynamic_cast<const Gun*>(equipped);
    return gun != nullptr && gun->TryGetRemainingReloadTime(remainingTime) ? gun : nullptr;
}

inline bool IsReloading(const CharacterArsenal& arsenal) {
    float remainingTime = 0.0f;
    return ReloadingGun(arsenal, remainingTime) != nullptr;
}

}  // namespace game
