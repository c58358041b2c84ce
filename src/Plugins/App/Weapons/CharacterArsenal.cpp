/*
 * Keeps a character's weapons, which of them are owned, the reserve ammunition per weapon type and
 * the index of the weapon in hand. Awake collects and sorts the weapons, sets the defaults through
 * Initialize and only then creates the weapons. Later changes go through the setters, which raise
 * events for listeners. Ownership and reserves are keyed by the address of the config, so weapons
 * sharing a config share both.
 */
#include "Plugins/App/Weapons/CharacterArsenal.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Weapons/Conditions/IWeaponUseCondition.h"
#include "Plugins/App/Weapons/GunConfig.h"
#include "Plugins/App/Weapons/IWeaponConstructor.h"
#include "Plugins/App/Weapons/IWeaponLevelProvider.h"
#include "Plugins/App/Weapons/Weapon.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

#include <algorithm>
#include <string>

namespace game {

CharacterArsenal::CharacterArsenal(engine::Transform* weaponRoot,
                                   std::vector<ProjectileCount> defaultProjectiles)
    : _weaponRoot(weaponRoot), _defaultProjectiles(std::move(defaultProjectiles)) {
    if (_weaponRoot == nullptr) throw engine::ArgumentNullException("weaponRoot");
}

void CharacterArsenal::Awake() {
    ValidationExtensions::RequireInParent(this, _owner);
    ValidationExtensions::RequireInChildren(_owner, _levelProvider);

    _weaponRoot->GetGameObject().GetComponentsInChildren(_weapons, true);
    std::vector<IWeaponUseCondition*> conditions;
    _weaponRoot->GetGameObject().GetComponentsInChildren(conditions, false);
    std::vector<IWeaponConstructor*> constructors;
    for (Weapon* weapon : _weapons) {
        weapon->GetGameObject().GetComponentsInChildren(constructors, true);
        // Constructors run before the weapon is created or initialized further down.
        for (IWeaponConstructor* constructor : constructors) constructor->Construct();
        weapon->Conditions.insert(weapon->Conditions.end(), conditions.begin(), conditions.end());
    }
    // The equipped index counts in this order, so index 0 is the first sibling under the root.
    // Being stable, the sort keeps equal sibling indices in the order found.
    std::stable_sort(_weapons.begin(), _weapons.end(), [](const Weapon* a, const Weapon* b) {
        return a->GetTransform().SiblingIndex() < b->GetTransform().SiblingIndex();
    });
    Initialize();
    // With the default reserves in place, so every gun starts with a full clip; a weapon created
    // before them starts again from them.
    for (Weapon* weapon : _weapons) {
        if (weapon->IsCreated())
            weapon->Initialize();
        else
            weapon->CreateNow();
    }
}

// Resets to the defaults, discarding weapons and ammunition gained since, and raises neither
// event. Weapon 0 becomes the equipped one without an ownership check.
void CharacterArsenal::Initialize() {
    _equippedWeaponIndex = 0;
    _ownedWeapons.clear();
    _projectiles.clear();
    for (const ProjectileCount& projectile : _defaultProjectiles) {
        _ownedWeapons.insert(projectile.Type);
        // With a maximum of 120, a default of 500 becomes 120 and a negative one 0. A type that is
        // not a gun has maximum 0 and so starts at 0. If a type is listed twice, the last count
        // stands.
        _projectiles[projectile.Type] =
            std::clamp(projectile.Count, 0, std::max(0, GetMaxAmmo(projectile.Type)));
    }
    ShowOnly(0);
}

void CharacterArsenal::SetEquippedWeaponIndex(int value) {
    if (value < 0 || value >= WeaponsCount()) {
        throw engine::ArgumentOutOfRangeException(
            "value", "Index was out of range. Must be non-negative and less than the size of the collection.",
            std::to_string(value));
    }
    if (value == _equippedWeaponIndex) return;
    // An inactive owner can still be switched to weapon 0, but to no other.
    if (value != 0 && !_owner->IsActive()) return;
    // Fetched before the index changes, as OnUnequipped needs the old weapon afterwards.
    Weapon* previous = _weapons[static_cast<std::size_t>(_equippedWeaponIndex)];
    int index = value;
    // A weapon that is not owned is replaced by the next owned one: of four weapons with 0 and 3
    // owned, asking for 1 equips 3.
    MoveToOwnedWeapon(index);
    _equippedWeaponIndex = index;
    // Visibility changes first, so both callbacks and the event's listeners find the new weapon's
    // object switched on and the old one's off.
    ShowOnly(index);
    previous->OnUnequipped();
    _weapons[static_cast<std::size_t>(index)]->OnEquipped();
    _equippedWeaponUpdated.Raise(*this);
}

// Throws std::out_of_range when there are no weapons; TryGetEquippedWeapon reports that case as
// false with a null pointer.
Weapon& CharacterArsenal::EquippedWeapon() const {
    return *_weapons.at(static_cast<std::size_t>(_equippedWeaponIndex));
}

bool CharacterArsenal::TryGetEquippedWeapon(Weapon*& equippedWeapon) const {
    const bool inRange = _equippedWeaponIndex >= 0 && _equippedWeaponIndex < WeaponsCount();
    equippedWeapon = inRange ? _weapons[static_cast<std::size_t>(_equippedWeaponIndex)] : nullptr;
    return inRange;
}

bool CharacterArsenal::OwnsWeapon(const WeaponConfig& weapon) const {
    return _ownedWeapons.count(&weapon) != 0;
}

void CharacterArsenal::AddOwnedWeapon(const WeaponConfig& weapon) {
    _ownedWeapons.insert(&weapon);
}

void CharacterArsenal::RemoveOwnedWeapon(const WeaponConfig& weapon) {
    Weapon* equipped = nullptr;
    const WeaponConfig* equippedConfig = TryGetEquippedWeapon(equipped) ? &equipped->Config() : nullptr;
    _ownedWeapons.erase(&weapon);
    // Losing a weapon that is not in hand leaves the index alone and raises no event.
    if (equippedConfig != &weapon) return;
    MoveToOwnedWeapon(_equippedWeaponIndex);
    _equippedWeaponUpdated.Raise(*this);
}

// Adds to the caller's set without clearing it, so earlier entries remain.
void CharacterArsenal::CopyOwnedWeapons(std::unordered_set<const WeaponConfig*>& ownedWeapons) const {
    ownedWeapons.insert(_ownedWeapons.begin(), _ownedWeapons.end());
}

int CharacterArsenal::GetProjectilesCount(const WeaponConfig& weaponType) const {
    const auto found = _projectiles.find(&weaponType);
    return found != _projectiles.end() ? found->second : 0;
}

void CharacterArsenal::SetProjectilesCount(const WeaponConfig& weaponType, int count, bool allowHighThanMax) {
    if (count < 0)
        throw engine::ArgumentOutOfRangeException("count", "Count cannot be negative.",
                                                  std::to_string(count));
    // The maximum limits increases only. With 150 held and a maximum of 120, setting 140 is
    // accepted, while 160 throws unless allowHighThanMax is set. This lets a reserve above the
    // maximum be spent step by step.
    const bool raises = count > GetProjectilesCount(weaponType);
    if (!allowHighThanMax && raises && count > GetMaxAmmo(&weaponType))
        throw engine::ArgumentOutOfRangeException("count", "Count cannot be above max.",
                                                  std::to_string(count));
    _projectiles[&weaponType] = count;
    _projectileCountChanged.Raise(*this, weaponType);
}

// Null and configs that are not guns both fail the cast and give 0. The level is read on each
// call, so the maximum can change between calls.
int CharacterArsenal::GetMaxAmmo(const WeaponConfig* weapon) const {
    const auto* gun = dynamic_cast<const GunConfig*>(weapon);
    return gun != nullptr ? gun->GetMaxAmmo(_levelProvider->MaxAmmoLevel()) : 0;
}

// Searches from index upwards, wrapping at the end, and tests index itself first, so an owned
// weapon stays put. If no weapon is owned, index keeps its value. It must be a valid position
// whenever there are weapons.
void CharacterArsenal::MoveToOwnedWeapon(int& index) const {
    if (_ownedWeapons.empty() || _weapons.empty()) return;
    const int start = index;
    int candidate = index;
    do {
        if (OwnsWeapon(_weapons[static_cast<std::size_t>(candidate)]->Config())) {
            index = candidate;
            return;
        }
        candidate = (candidate + 1) % WeaponsCount();
    } while (candidate != start);
}

// Switches the others off before switching the chosen one on, so two weapons are not shown
// together. An index out of range hides them all, and an empty arsenal is left as it is.
void CharacterArsenal::ShowOnly(int index) {
    for (std::size_t i = 0; i < _weapons.size(); ++i) {
        if (static_cast<int>(i) != index) _weapons[i]->GetGameObject().SetActive(false);
    }
    if (index >= 0 && index < WeaponsCount())
        _weapons[static_cast<std::size_t>(index)]->GetGameObject().SetActive(true);
}

}  // namespace game
