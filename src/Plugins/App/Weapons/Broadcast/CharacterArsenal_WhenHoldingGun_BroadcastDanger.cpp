/*
 * Accumulates frame time and, once per period, broadcasts a potential danger if the equipped
 * weapon is a gun.
 */
#include "Plugins/App/Weapons/Broadcast/CharacterArsenal_WhenHoldingGun_BroadcastDanger.h"

#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"

namespace game {

CharacterArsenal_WhenHoldingGun_BroadcastDanger::CharacterArsenal_WhenHoldingGun_BroadcastDanger(
    DangerEventBus* danger, float period)
    : _danger(danger), _period(period) {
    if (_danger == nullptr) throw engine::ArgumentNullException("danger");
}

void CharacterArsenal_WhenHoldingGun_BroadcastDanger::Awake() {
    ValidationExtensions::RequireInParent(this, _character);
    ValidationExtensions::RequireInChildren(_character, _arsenal);
}

void CharacterArsenal_WhenHoldingGun_BroadcastDanger::Update() {
    _elapsedTime += GetWorld().GetTime().DeltaTime();
    if (_elapsedTime < _period) return;
    // Reset before the gun check, so the clock also runs without a gun, and one drawn mid-period
    // waits for the rest of it. The overshoot is dropped: at 0.3 s frames a period of 1 s
    // broadcasts every 1.2 s.
    _elapsedTime = 0.0f;
    Weapon* equipped = nullptr;
    if (!_arsenal->TryGetEquippedWeapon(equipped) || dynamic_cast<Gun*>(equipped) == nullptr) return;
    // No shot was fired, so the direction is zero.
    _danger->Broadcast(DangerArgs(0.0f, DamageType::GunPotential, glm::vec3(0.0f), _character, equipped));
}

}  // namespace game
