#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <optional>

namespace game {

class PickupTrigger;

// Brings a standalone pickup back a while after it was taken. Sits on an object that stays
// active, since the pickup's own goes away.
class PickupCooldown final : public engine::Behaviour {
public:
    static constexpr float kDefaultCooldown = 120.0f;

    explicit PickupCooldown(PickupTrigger* pickupTrigger, float cooldown = kDefaultCooldown);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    PickupTrigger* _pickupTrigger;
    float _cooldown;
    std::optional<float> _remainingTime;
    engine::SubscriptionId _onPickedUp;
};

}  // namespace game
