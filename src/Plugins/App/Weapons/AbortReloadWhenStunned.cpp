/*
 * Checks every frame whether the equipped gun is reloading while the character is stunned, and
 * aborts that reload. The arsenal's equip event drives Refresh, which enables the component only
 * for guns.
 */
#include "Plugins/App/Weapons/AbortReloadWhenStunned.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Movement/Stun.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void AbortReloadWhenStunned::Awake() {
    Character* character = nullptr;
    ValidationExtensions::RequireInParent(this, character);
    ValidationExtensions::RequireInChildren(character, _stun);
    ValidationExtensions::RequireInChildren(character, _arsenal);
    // Subscribed from Awake to OnDestroy rather than while enabled: once disabled, the component
    // depends on this event to be enabled again.
    _onEquipped = _arsenal->EquippedWeaponUpdated().Subscribe([this](CharacterArsenal&) { Refresh(); }, this);
    Refresh();
}

void AbortReloadWhenStunned::OnDestroy() {
    _arsenal->EquippedWeaponUpdated().Unsubscribe(_onEquipped);
}

void AbortReloadWhenStunned::Update() {
    Gun* gun = EquippedGun();
    float remaining = 0.0f;
    // Success of the call means that a reload is running; the time itself is not used.
    if (gun != nullptr && gun->TryGetRemainingReloadTime(remaining) && _stun->IsActive()) gun->AbortReload();
}

Gun* AbortReloadWhenStunned::EquippedGun() const {
    Weapon* equipped = nullptr;
    return _arsenal->TryGetEquippedWeapon(equipped) ? dynamic_cast<Gun*>(equipped) : nullptr;
}

void AbortReloadWhenStunned::Refresh() {
    SetEnabled(EquippedGun() != nullptr);
}

}  // namespace game
