#pragma once

#include "Plugins/App/MoneyAndScores/Broadcast/HittableDestroyEventArgs.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace game {

class HittableDestroyedEventBus;

// Hears every destruction announced on the scene's bus while enabled. Derived classes extend the
// hooks, calling the base.
class HittableDestroyed_EventHandler : public engine::Behaviour {
public:
    // The bus is required and must outlive the component.
    explicit HittableDestroyed_EventHandler(HittableDestroyedEventBus* destroyedBroadcast);

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void HandleHittableDestroyedEvent(const HittableDestroyEventArgs& args) = 0;

private:
    HittableDestroyedEventBus* _destroyedBroadcast;
    engine::SubscriptionId _subscription;
};

}  // namespace game
