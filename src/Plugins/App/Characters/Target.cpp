/*
 * Passes hits on to a health holder and reports them. Health drops first, then come the hit event,
 * the destroyed event if health ran out, and the broadcast, so listeners read the reduced health.
 */
#include "Plugins/App/Characters/Target.h"

#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/Characters/IHasHealth.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace game {

Target::Target(DangerEventBus* eventBus) : _eventBus(eventBus) {
    if (_eventBus == nullptr)
        throw engine::ArgumentNullException("eventBus", "A Target needs the scene's DangerEventBus.");
}

void Target::Awake() {
    ValidationExtensions::Require(this, _hasHealth);
}

bool Target::IsActive() const {
    return _hasHealth->IsAlive() && GetGameObject().ActiveInHierarchy();
}

glm::vec3 Target::WorldPosition() const {
    return GetTransform().Position();
}

void Target::Hit(const DangerArgs& args) {
    if (!_hasHealth->IsAlive()) return;
    _hasHealth->SetHealth(_hasHealth->Health() - args.Damage);
    _wasHitEvent.Raise(*this, args);
    // Asked again after the hit listeners have run, so one that restores health there holds back
    // the destroyed event.
    if (!_hasHealth->IsAlive()) _destroyedEvent.Raise(*this, args);
    _eventBus->Broadcast(*this, args);
}

}  // namespace game
