/*
 * Gives pickups one place to query and change the player's health and arsenal. Awake finds the
 * character, then the arsenal beneath it, and gathers the conditions that CanPickUp checks. The
 * PickUp overloads do not consult CanPickUp themselves, so the caller has to ask first.
 */
#include "Plugins/App/PickUps/PickUpCollector.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/PickUps/IPickUpCondition.h"
#include "Plugins/App/PickUps/MedkitConfig.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/CharacterArsenalExt.h"
#include "Plugins/App/Weapons/GunConfig.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"

#include <algorithm>

namespace game {

void PickUpCollector::Awake() {
    ValidationExtensions::RequireInParent(this, _character);
    ValidationExtensions::RequireInChildren(_character, _arsenal);
    // Conditions are gathered from this object's hierarchy, not the whole character's, and only
    // once: one added later is not seen.
    GetGameObject().GetComponentsInChildren(_conditions);
}

float PickUpCollector::Health() const {
    return _character->Health();
}

float PickUpCollector::MaxHealth() const {
    return _character->MaxHealth();
}

int PickUpCollector::GetMaxAmmo(const WeaponConfig& weapon) const {
    return _arsenal->GetMaxAmmo(&weapon);
}

int PickUpCollector::GetProjectilesCount(const WeaponConfig& weapon) const {
    return _arsenal->GetProjectilesCount(weapon);
}

bool PickUpCollector::CanPickUp() const {
    // With no conditions at all this is true.
    return std::all_of(_conditions.begin(), _conditions.end(),
                       [](const IPickUpCondition* c) { return c->IsMet(); });
}

void PickUpCollector::PickUp(const MedkitConfig& medkit) {
    _character->SetHealth(_character->Health() + static_cast<float>(medkit.HpCount()));
}

void PickUpCollector::PickUp(const GunConfig& gun) {
    _arsenal->AddOwnedWeapon(gun);
    CharacterArsenalExt::SetProjectilesCountClamped(
        *_arsenal, gun, _arsenal->GetProjectilesCount(gun) + gun.PickupProjectilesCount());
    // Raised after the arsenal has changed, so listeners that query the collector see the new
    // reserve.
    _gunPick.Raise(gun, gun.PickupProjectilesCount());
}

}  // namespace game
