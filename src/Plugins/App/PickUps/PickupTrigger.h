#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace game {

class IPickupable;

// On a pickup with a trigger volume: a collector that may pick up and walks in takes what lies
// here, and the pickup is gone until someone shows it again.
class PickupTrigger final : public engine::Behaviour {
public:
    using PickedUpEvent = engine::Event<>;

    PickedUpEvent& PickedUp() { return _pickedUp; }

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    const IPickupable* _pickupable = nullptr;
    PickedUpEvent _pickedUp;
};

}  // namespace game
