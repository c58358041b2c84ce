#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace game {

class CharacterArsenal;
class Weapon;

// The common part of the views of the player's weapon in hand: they refresh when enabled, on
// their first frame and whenever the arsenal changes what is equipped.
class EquippedWeaponListener : public engine::Behaviour {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    virtual void Refresh() = 0;
    // Null when nothing is in hand.
    Weapon* EquippedWeapon() const;

private:
    CharacterArsenal* _arsenal = nullptr;
    engine::SubscriptionId _onEquippedWeaponUpdated;
};

}  // namespace game
