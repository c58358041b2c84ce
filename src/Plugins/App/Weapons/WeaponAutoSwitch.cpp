/*
 * Replaces an equipped gun that has rounds neither in its clip nor in reserve. A use of a weapon
 * starts the timer, Update lets it run only while the equipped gun is out of rounds, and once the
 * delay is up TrySwitch looks for another gun. An unset timer means no use has been seen since the
 * last equip or the last frame with rounds, so merely holding an empty gun starts nothing.
 */
#include "Plugins/App/Weapons/WeaponAutoSwitch.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/World.h"

namespace game {

namespace {

const Gun* AsGun(const Weapon& weapon) {
    return dynamic_cast<const Gun*>(&weapon);
}

}  // namespace

void WeaponAutoSwitch::Awake() {
    Character* character = nullptr;
    ValidationExtensions::RequireInParent(this, character);
    ValidationExtensions::RequireInChildren(character, _characterArsenal);
}

void WeaponAutoSwitch::Start() {
    // The ids are kept in arsenal order, so OnDestroy can pair each with its weapon by index.
    for (Weapon* weapon : _characterArsenal->Weapons())
        _onUsed.push_back(weapon->Used().Subscribe([this](Weapon&) { _elapsedTime = 0.0f; }, this));
}

void WeaponAutoSwitch::OnDestroy() {
    const auto& weapons = _characterArsenal->Weapons();
    for (std::size_t i = 0; i < _onUsed.size() && i < weapons.size(); ++i)
        weapons[i]->Used().Unsubscribe(_onUsed[i]);
    _onUsed.clear();
}

void WeaponAutoSwitch::OnEnable() {
    _onEquipped = _characterArsenal->EquippedWeaponUpdated().Subscribe(
        [this](CharacterArsenal&) { _elapsedTime.reset(); }, this);
}

void WeaponAutoSwitch::OnDisable() {
    _characterArsenal->EquippedWeaponUpdated().Unsubscribe(_onEquipped);
}

void WeaponAutoSwitch::Update() {
    if (!IsSwitchDue()) {
        _elapsedTime.reset();
        return;
    }
    if (!_elapsedTime) return;
    *_elapsedTime += GetWorld().GetTime().DeltaTime();
    if (*_elapsedTime < _delay) return;
    // Set before the switch, so an equip event raised by it can still clear the timer; when no gun
    // is found, this zero starts the next wait.
    _elapsedTime = 0.0f;
    TrySwitch();
}

bool WeaponAutoSwitch::IsSwitchDue() const {
    Weapon* equipped = nullptr;
    if (!_characterArsenal->TryGetEquippedWeapon(equipped)) return false;
    const Gun* gun = AsGun(*equipped);
    return gun != nullptr && gun->BulletsInClip() == 0 &&
           _characterArsenal->GetProjectilesCount(gun->Config()) == 0;
}

void WeaponAutoSwitch::TrySwitch() {
    const int count = _characterArsenal->WeaponsCount();
    for (int i = 0; i < count; ++i) {
        // Starts at the equipped slot and wraps: with six weapons and index 3 the order is 3, 4,
        // 5, 0, 1, 2. The equipped gun itself is passed over, as IsSwitchDue has just found it
        // empty.
        const int index = (_characterArsenal->EquippedWeaponIndex() + i) % count;
        const Weapon& weapon = *_characterArsenal->Weapons()[static_cast<std::size_t>(index)];
        const Gun* gun = AsGun(weapon);
        if (!_characterArsenal->OwnsWeapon(weapon.Config()) || gun == nullptr) continue;
        if (gun->BulletsInClip() > 0 || _characterArsenal->GetProjectilesCount(gun->Config()) > 0) {
            _characterArsenal->SetEquippedWeaponIndex(index);
            return;
        }
    }
}

}  // namespace game
