#pragma once

#include "Plugins/App/Characters/DangerArgs.h"

#include "Engine/Core/Event.h"

namespace game {

class ITarget;

// The one channel on which every hit, ejection, missed shot and held gun is published. Shared by
// identity: a scene owns one and every publisher and listener points at it.
class DangerEventBus {
public:
    using TargetedDangerEvent = engine::Event<ITarget&, const DangerArgs&>;
    using DangerEvent = engine::Event<const DangerArgs&>;

    DangerEventBus() = default;
    DangerEventBus(const DangerEventBus&) = delete;
    DangerEventBus& operator=(const DangerEventBus&) = delete;

    // Danger that happened to hittable: TargetedDanger listeners first, then Danger listeners.
    void Broadcast(ITarget& hittable, const DangerArgs& args);
    // Danger with no particular target: Danger listeners only.
    void Broadcast(const DangerArgs& args);

    TargetedDangerEvent& TargetedDanger() { return _targetedDanger; }
    DangerEvent& Danger() { return _danger; }

private:
    TargetedDangerEvent _targetedDanger;
    DangerEvent _danger;
};

}  // namespace game
