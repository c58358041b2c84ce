/*
 * Turns the Missed event of each gun in the arsenal into a broadcast on the danger bus. Awake
 * finds the character and its arsenal, Start subscribes to the guns, and OnDestroy unsubscribes
 * from those that still exist. The bus comes from the constructor, which rejects null, so the
 * handlers use it unchecked.
 */
#include "Plugins/App/Weapons/Broadcast/CharacterArsenal_OnMiss_BroadcastDanger.h"

#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"

namespace game {

CharacterArsenal_OnMiss_BroadcastDanger::CharacterArsenal_OnMiss_BroadcastDanger(DangerEventBus* eventBus)
    : _eventBus(eventBus) {
    if (_eventBus == nullptr) throw engine::ArgumentNullException("eventBus");
}

void CharacterArsenal_OnMiss_BroadcastDanger::Awake() {
    ValidationExtensions::RequireInParent(this, _character);
    ValidationExtensions::RequireInChildren(_character, _characterArsenal);
}

void CharacterArsenal_OnMiss_BroadcastDanger::Start() {
    for (Weapon* weapon : _characterArsenal->Weapons()) {
        auto* gun = dynamic_cast<Gun*>(weapon);
        if (gun == nullptr) continue;
        const engine::SubscriptionId id = gun->Missed().Subscribe(
            [this](Gun&, const glm::vec3&, const glm::vec3& direction) {
                // The danger carries the weapon equipped at the moment of the miss, which is
                // looked up afresh and need not be the gun that raised the event.
                Weapon* equipped = nullptr;
                _characterArsenal->TryGetEquippedWeapon(equipped);
                _eventBus->Broadcast(DangerArgs(0.0f, DamageType::Gun, direction, _character, equipped));
            },
            this);
        // Kept as a handle, since a gun may be destroyed before this component; OnDestroy then
        // skips it.
        _subscriptions.emplace_back(gun, id);
    }
}

void CharacterArsenal_OnMiss_BroadcastDanger::OnDestroy() {
    for (auto& [gun, id] : _subscriptions) {
        if (Gun* live = gun.Get()) live->Missed().Unsubscribe(id);
    }
}

}  // namespace game
