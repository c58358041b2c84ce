/*
 * Moves its own transform to the last danger source on each update, or back to the local position
 * saved in Awake.
 */
#include "Plugins/App/AI/LookAtAggressor.h"

#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/Characters/ITarget.h"

#include "Engine/Core/Transform.h"

namespace game {

void LookAtAggressor::Awake() {
    _dangerMemory = &DangerMemory::RequireFor(this);
    _initialLocalPosition = GetTransform().LocalPosition();
}

void LookAtAggressor::OnUpdate() {
    ITarget* source = nullptr;
    if (_dangerMemory->TryGetLastDangerSource(source)) {
        GetTransform().SetPosition(source->WorldPosition());
    } else {
        // Local, so the resting point follows the parent.
        GetTransform().SetLocalPosition(_initialLocalPosition);
    }
}

}  // namespace game
