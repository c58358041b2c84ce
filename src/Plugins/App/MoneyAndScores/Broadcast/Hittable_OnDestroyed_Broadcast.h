#pragma once

#include "Plugins/App/Characters/Hittable_OnDestroyed_Base.h"
#include "Plugins/App/MoneyAndScores/Types/TargetType.h"

namespace game {

class HittableDestroyedEventBus;

// Announces the destruction of the hittable above it on the scene's bus, with the kind of thing
// it was, while enabled.
class Hittable_OnDestroyed_Broadcast : public Hittable_OnDestroyed_Base {
public:
    // The bus is required and must outlive the component.
    Hittable_OnDestroyed_Broadcast(TargetType targetType, HittableDestroyedEventBus* destroyedEventBus);

    TargetType GetTargetType() const { return _targetType; }

protected:
    void OnDestroyed(const DangerArgs& args) override;

private:
    TargetType _targetType;
    HittableDestroyedEventBus* _destroyedEventBus;
};

}  // namespace game
