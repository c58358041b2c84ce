/*
 * Forwards a destruction to the bus together with the hittable and a target type fixed at
 * construction.
 */
#include "Plugins/App/MoneyAndScores/Broadcast/Hittable_OnDestroyed_Broadcast.h"

#include "Plugins/App/MoneyAndScores/Broadcast/HittableDestroyedEventBus.h"

#include "Engine/Core/Errors.h"

namespace game {

Hittable_OnDestroyed_Broadcast::Hittable_OnDestroyed_Broadcast(TargetType targetType,
                                                               HittableDestroyedEventBus* destroyedEventBus)
    : _targetType(targetType), _destroyedEventBus(destroyedEventBus) {
    // Fails at construction rather than at the first destruction, because OnDestroyed uses the bus
    // unchecked.
    if (_destroyedEventBus == nullptr)
        throw engine::ArgumentNullException(
            "destroyedEventBus", "A destroyed broadcast needs the scene's HittableDestroyedEventBus.");
}

void Hittable_OnDestroyed_Broadcast::OnDestroyed(const DangerArgs& args) {
    _destroyedEventBus->Broadcast(GetHittable(), args, _targetType);
}

}  // namespace game
