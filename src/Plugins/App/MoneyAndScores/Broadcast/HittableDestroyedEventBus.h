#pragma once

#include "Plugins/App/MoneyAndScores/Broadcast/HittableDestroyEventArgs.h"

#include "Engine/Core/Event.h"

namespace game {

// The channel on which every destroyed person or car is announced with its kind. Shared by
// identity: a scene owns one, the templates publish on it and the counters listen.
class HittableDestroyedEventBus {
public:
    using DestroyedEvent = engine::Event<const HittableDestroyEventArgs&>;

    HittableDestroyedEventBus() = default;
    HittableDestroyedEventBus(const HittableDestroyedEventBus&) = delete;
    HittableDestroyedEventBus& operator=(const HittableDestroyedEventBus&) = delete;

    void Broadcast(IHittable& hittable, const DangerArgs& args, TargetType type);

    DestroyedEvent& HittableDestroyed() { return _hittableDestroyed; }

private:
    DestroyedEvent _hittableDestroyed;
};

}  // namespace game
