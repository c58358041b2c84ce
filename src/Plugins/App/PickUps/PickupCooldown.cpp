/*
 * Counts down after a pickup is taken and then activates its object again. The PickedUp handler
 * only sets the remaining time; Update does the rest, and an empty optional means nothing is being
 * waited for.
 */
#include "Plugins/App/PickUps/PickupCooldown.h"

#include "Plugins/App/PickUps/PickupTrigger.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

namespace game {

PickupCooldown::PickupCooldown(PickupTrigger* pickupTrigger, float cooldown)
    : _pickupTrigger(pickupTrigger), _cooldown(cooldown) {
    if (pickupTrigger == nullptr) throw engine::ArgumentNullException("pickupTrigger");
}

void PickupCooldown::OnEnable() {
    _onPickedUp = _pickupTrigger->PickedUp().Subscribe([this] { _remainingTime = _cooldown; }, this);
}

void PickupCooldown::OnDisable() {
    _pickupTrigger->PickedUp().Unsubscribe(_onPickedUp);
}

void PickupCooldown::Update() {
    if (!_remainingTime) return;
    *_remainingTime -= GetWorld().GetTime().DeltaTime();
    if (*_remainingTime > 0.0f) return;
    _pickupTrigger->GetGameObject().SetActive(true);
    // Clearing the timer ends the wait; otherwise each later Update would activate the pickup
    // again.
    _remainingTime.reset();
}

}  // namespace game
