#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <vector>

namespace game {

class Character;
class CharacterArsenal;
class GunConfig;
class IPickUpCondition;
class MedkitConfig;
class WeaponConfig;

// What pickups recognise on the player: it takes medkits into his health and guns into his
// arsenal, while every pick-up condition on it holds.
class PickUpCollector final : public engine::Behaviour {
public:
    // The gun and the rounds the pickup carries, even when the maximum cut them.
    using GunPickEvent = engine::Event<const GunConfig&, int>;

    float Health() const;
    float MaxHealth() const;
    int GetMaxAmmo(const WeaponConfig& weapon) const;
    int GetProjectilesCount(const WeaponConfig& weapon) const;
    bool CanPickUp() const;

    // Health goes up by the medkit's amount, as far as the maximum.
    void PickUp(const MedkitConfig& medkit);
    // The kind is owned from now on and its reserve grows by the pickup's rounds, as far as the maximum.
    void PickUp(const GunConfig& gun);

    GunPickEvent& GunPick() { return _gunPick; }

protected:
    void Awake() override;

private:
    GunPickEvent _gunPick;
    Character* _character = nullptr;
    CharacterArsenal* _arsenal = nullptr;
    std::vector<IPickUpCondition*> _conditions;
};

}  // namespace game
