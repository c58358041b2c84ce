#pragma once

#include "Plugins/App/Shared/IInitializable.h"
#include "Plugins/App/Weapons/ProjectileCount.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class Character;
class IWeaponLevelProvider;
class Weapon;
class WeaponConfig;

// The weapons a character carries (fixed and ordered, index 0 being the fists), which kinds it
// owns and its reserve rounds per kind. Exactly one weapon object is active: the equipped one.
class CharacterArsenal : public engine::Behaviour, public IInitializable {
public:
    using EquippedWeaponUpdatedEvent = engine::Event<CharacterArsenal&>;
    using ProjectileCountChangedEvent = engine::Event<CharacterArsenal&, const WeaponConfig&>;

    CharacterArsenal(engine::Transform* weaponRoot, std::vector<ProjectileCount> defaultProjectiles);

    // Where the weapons and the use conditions they all share hang.
    engine::Transform& WeaponRoot() const { return *_weaponRoot; }
    const std::vector<Weapon*>& Weapons() const { return _weapons; }
    int WeaponsCount() const { return static_cast<int>(_weapons.size()); }

    int EquippedWeaponIndex() const { return _equippedWeaponIndex; }
    // Equips the weapon at value, or the next owned one after it. Throws for an index outside
    // the weapons; a non-zero index is ignored while the owner is not active.
    void SetEquippedWeaponIndex(int value);
    Weapon& EquippedWeapon() const;
    bool TryGetEquippedWeapon(Weapon*& equippedWeapon) const;

    bool OwnsWeapon(const WeaponConfig& weapon) const;
    void AddOwnedWeapon(const WeaponConfig& weapon);
    void RemoveOwnedWeapon(const WeaponConfig& weapon);
    // Adds to the caller's set without clearing it.
    void CopyOwnedWeapons(std::unordered_set<const WeaponConfig*>& ownedWeapons) const;

    int GetProjectilesCount(const WeaponConfig& weaponType) const;
    // Raising the reserve above the maximum needs allowHighThanMax (a restored save); lowering it
    // is always allowed, so a reserve restored above the maximum can still be spent.
    void SetProjectilesCount(const WeaponConfig& weaponType, int count, bool allowHighThanMax);
    int GetMaxAmmo(const WeaponConfig* weapon) const;

    // Back to the template's kinds and reserves with the fists out; raises nothing.
    void Initialize() override;

    EquippedWeaponUpdatedEvent& EquippedWeaponUpdated() { return _equippedWeaponUpdated; }
    ProjectileCountChangedEvent& ProjectileCountChanged() { return _projectileCountChanged; }

protected:
    void Awake() override;

private:
    void MoveToOwnedWeapon(int& index) const;
    void ShowOnly(int index);

    engine::Transform* _weaponRoot;
    std::vector<ProjectileCount> _defaultProjectiles;
    std::vector<Weapon*> _weapons;
    IWeaponLevelProvider* _levelProvider = nullptr;
    Character* _owner = nullptr;
    int _equippedWeaponIndex = 0;
    std::unordered_set<const WeaponConfig*> _ownedWeapons;
    std::unordered_map<const WeaponConfig*, int> _projectiles;
    EquippedWeaponUpdatedEvent _equippedWeaponUpdated;
    ProjectileCountChangedEvent _projectileCountChanged;
};

}  // namespace game
