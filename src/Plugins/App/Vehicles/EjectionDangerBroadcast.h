#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace game {

class CarSit;
class CharacterInVehicle;
class DangerEventBus;
class ITarget;

// Being thrown out of a car is a danger: from the ejector, or from a hostile fellow passenger.
class EjectionDangerBroadcast : public engine::Behaviour {
public:
    explicit EjectionDangerBroadcast(DangerEventBus* dangerEventBus);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnExited(CarSit& sit);
    void Broadcast(ITarget* source);

    DangerEventBus* _dangerEventBus;
    CharacterInVehicle* _characterInVehicle = nullptr;
    engine::SubscriptionId _ejected, _exited;
};

}  // namespace game
