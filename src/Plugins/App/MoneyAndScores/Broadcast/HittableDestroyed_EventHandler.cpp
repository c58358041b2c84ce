/*
 * Subscribes to the destruction bus on enable and passes each event to the derived class, until
 * disable removes the subscription.
 */
#include "Plugins/App/MoneyAndScores/Broadcast/HittableDestroyed_EventHandler.h"

#include "Plugins/App/MoneyAndScores/Broadcast/HittableDestroyedEventBus.h"

#include "Engine/Core/Errors.h"

namespace game {

HittableDestroyed_EventHandler::HittableDestroyed_EventHandler(HittableDestroyedEventBus* destroyedBroadcast)
    : _destroyedBroadcast(destroyedBroadcast) {
    // Checked once here, because OnEnable and OnDisable use the pointer without a test.
    if (_destroyedBroadcast == nullptr)
        throw engine::ArgumentNullException(
            "destroyedBroadcast", "A destroyed handler needs the scene's HittableDestroyedEventBus.");
}

void HittableDestroyed_EventHandler::OnEnable() {
    // An override of OnEnable that leaves out the base call never gets this subscription.
    _subscription = _destroyedBroadcast->HittableDestroyed().Subscribe(
        [this](const HittableDestroyEventArgs& args) { HandleHittableDestroyedEvent(args); }, this);
}

void HittableDestroyed_EventHandler::OnDisable() {
    _destroyedBroadcast->HittableDestroyed().Unsubscribe(_subscription);
}

}  // namespace game
