/*
 * Takes every weapon that is a GunConfig out of the arsenal of the character this object hangs
 * under.
 */
#include "Scripts/Missions/Kinds/ShootingToggle.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/GunConfig.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"

namespace game {

void ShootingToggle::Awake() {
    Character* character = nullptr;
    ValidationExtensions::RequireInParent(this, character);
    ValidationExtensions::RequireInChildren(&character->GetGameObject(), _arsenal);
}

void ShootingToggle::Disable() {
    // Copied first, so the loop does not walk the arsenal's own set while weapons are being
    // removed from it.
    _arsenal->CopyOwnedWeapons(_weapons);
    for (const WeaponConfig* weapon : _weapons) {
        if (dynamic_cast<const GunConfig*>(weapon) != nullptr) _arsenal->RemoveOwnedWeapon(*weapon);
    }
    _weapons.clear();
    _enabled = false;
}

}  // namespace game
