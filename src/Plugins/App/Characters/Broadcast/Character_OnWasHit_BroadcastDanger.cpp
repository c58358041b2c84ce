/*
 * Forwards each hit to the targeted Broadcast, so TargetedDanger listeners learn which character
 * was hit and plain Danger listeners get the same args. The constructor's null check lets OnWasHit
 * use the bus directly.
 */
#include "Plugins/App/Characters/Broadcast/Character_OnWasHit_BroadcastDanger.h"

#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"

#include "Engine/Core/Errors.h"

namespace game {

Character_OnWasHit_BroadcastDanger::Character_OnWasHit_BroadcastDanger(DangerEventBus* eventBus)
    : _eventBus(eventBus) {
    if (_eventBus == nullptr)
        throw engine::ArgumentNullException("eventBus",
                                            "A danger broadcaster needs the scene's DangerEventBus.");
}

void Character_OnWasHit_BroadcastDanger::OnWasHit(const DangerArgs& args) {
    _eventBus->Broadcast(GetCharacter(), args);
}

}  // namespace game
