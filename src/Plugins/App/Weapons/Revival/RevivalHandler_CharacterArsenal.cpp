#include "Plugins/App/Weapons/Revival/RevivalHandler_CharacterArsenal.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void RevivalHandler_CharacterArsenal::Awake() {
    Character* character = nullptr;
    ValidationExtensions::RequireInParent(this, character);
    ValidationExtensions::RequireInChildren(character, _arsenal);
}

void RevivalHandler_CharacterArsenal::OnPreRevive() {
    _ownedWeapons.clear();
    _arsenal->CopyOwnedWeapons(_ownedWeapons);
    _projectiles.clear();
    for (const WeaponConfig* kind : _ownedWeapons) _projectiles[kind] = _arsenal->GetProjectilesCount(*kind);
    _equippedWeaponIndex = _arsenal->EquippedWeaponIndex();
}

void RevivalHandler_CharacterArsenal::OnPostRevive() {
    for (const WeaponConfig* kind : _ownedWeapons) _arsenal->AddOwnedWeapon(*kind);
    // These counts were read from this arsenal a moment ago: one above today's maximum (a save
    // restored unchecked) is his all the same, and refusing it would cut the revival short.
    for (const auto& [kind, count] : _projectiles) _arsenal->SetProjectilesCount(*kind, count, true);
    _arsenal->SetEquippedWeaponIndex(_equippedWeaponIndex);
}

}  // namespace game
