/*
 * Keeps a derived view in step with the player's arsenal: Awake finds the arsenal, OnEnable
 * subscribes to its event, and the handler calls the view's own Refresh, which can ask
 * EquippedWeapon for the current weapon.
 */
#include "Plugins/App/UI/EquippedWeaponListener.h"

#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void EquippedWeaponListener::Awake() {
    Player* player = nullptr;
    ValidationExtensions::RequireAnywhere(this, player);
    _arsenal = &player->Get<CharacterArsenal>();
}

void EquippedWeaponListener::OnEnable() {
    _onEquippedWeaponUpdated =
        _arsenal->EquippedWeaponUpdated().Subscribe([this](CharacterArsenal&) { Refresh(); }, this);
    // Catches up with changes made while disabled, when no handler was subscribed.
    Refresh();
}

void EquippedWeaponListener::OnDisable() {
    _arsenal->EquippedWeaponUpdated().Unsubscribe(_onEquippedWeaponUpdated);
}

void EquippedWeaponListener::Start() {
    Refresh();
}

Weapon* EquippedWeaponListener::EquippedWeapon() const {
    Weapon* weapon = nullptr;
    return _arsenal->TryGetEquippedWeapon(weapon) ? weapon : nullptr;
}

}  // namespace game
