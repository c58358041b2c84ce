/*
 * Hands the pickup on the same object to a collector that enters, then hides the object and tells
 * the subscribers.
 */
#include "Plugins/App/PickUps/PickupTrigger.h"

#include "Plugins/App/PickUps/IPickupable.h"
#include "Plugins/App/PickUps/PickUpCollector.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider.h"

namespace game {

void PickupTrigger::Awake() {
    IPickupable* pickupable = nullptr;
    // Filled through a local because the field points to const and cannot be passed as a plain
    // IPickupable pointer by reference.
    ValidationExtensions::Require(this, pickupable);
    _pickupable = pickupable;
}

void PickupTrigger::OnTriggerEnter(engine::Collider& other) {
    // Only the collector's own collider counts, not any part of its body.
    PickUpCollector* collector = other.GetGameObject().GetComponent<PickUpCollector>();
    if (collector == nullptr || !collector->CanPickUp()) return;
    _pickupable->PickUpBy(*collector);
    // Hidden before the event goes out, so subscribers such as the spot find the pickup already
    // inactive.
    GetGameObject().SetActive(false);
    _pickedUp.Raise();
}

}  // namespace game
