/*
 * Ties a weapon choice to one state of the machine. Transitions and initialization switch the
 * component on or off through Refresh, and while it is on, Update compares the equipped weapon
 * with the configured one and selects a match from the arsenal.
 */
#include "Plugins/App/AI/Weapons/ArmWeaponState.h"

#include "Plugins/App/AI/StateLookup.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Weapon.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"

namespace game {

ArmWeaponState::ArmWeaponState(const WeaponConfig* config) : _config(config) {
    if (_config == nullptr) throw engine::ArgumentNullException("config");
}

void ArmWeaponState::Awake() {
    EnsureInitialized();
}

// Transitions may come before this component's own creation hook (the machine starts first).
void ArmWeaponState::EnsureInitialized() {
    if (_initialized) return;
    RequireStateAndFsa(this, _state, _fsa);
    ValidationExtensions::RequireInParent(this, _character);
    ValidationExtensions::RequireInChildren(_character, _arsenal);
    // Must be set before Refresh, which calls back into this method and would otherwise recurse
    // without end.
    _initialized = true;
    Refresh();
}

void ArmWeaponState::Refresh() {
    EnsureInitialized();
    // Being disabled outside the state is what stops Update from re-equipping there.
    SetEnabled(_fsa->CurrentState() == _state);
}

void ArmWeaponState::OnTransition(IFsa<EasyTriggerRef>&, IState<EasyTriggerRef>*, IState<EasyTriggerRef>*) {
    Refresh();
}

void ArmWeaponState::Update() {
    if (!_character->IsAlive()) return;
    Weapon* equipped = nullptr;
    // Configs are compared by address, so another object with equal values does not count as the
    // same weapon.
    if (_arsenal->TryGetEquippedWeapon(equipped) && &equipped->Config() == _config) return;
    const auto& weapons = _arsenal->Weapons();
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        if (&weapons[i]->Config() == _config) {
            _arsenal->SetEquippedWeaponIndex(static_cast<int>(i));
            return;
        }
    }
}

}  // namespace game
