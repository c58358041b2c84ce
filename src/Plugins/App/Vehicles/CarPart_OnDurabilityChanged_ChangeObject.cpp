/*
 * Shows one of two objects according to the share of durability left, whenever the part reports a
 * change. The subscription is held from Awake to OnDestroy.
 */
#include "Plugins/App/Vehicles/CarPart_OnDurabilityChanged_ChangeObject.h"

#include "Plugins/App/Vehicles/CarPart.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"

namespace game {

void CarPart_OnDurabilityChanged_ChangeObject::Awake() {
    ValidationExtensions::RequireInParent(this, _carPart);
    _subscription = _carPart->DurabilityChanged().Subscribe([this] { OnDurabilityChanged(); }, this);
}

void CarPart_OnDurabilityChanged_ChangeObject::OnDestroy() {
    if (_carPart != nullptr) _carPart->DurabilityChanged().Unsubscribe(_subscription);
}

void CarPart_OnDurabilityChanged_ChangeObject::OnDurabilityChanged() {
    // With the default threshold, 50 of 100 shows _normal and 20 of 100 shows _damaged; equality
    // counts as damaged.
    const float ratio = _carPart->Durability() / _carPart->MaxDurability();
    if (_normal != nullptr) _normal->SetActive(ratio > _threshold);
    if (_damaged != nullptr) _damaged->SetActive(ratio <= _threshold);
}

}  // namespace game
