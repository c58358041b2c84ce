/*
 * Keeps a part's durability between zero and its maximum and relays hits. A hit reaches the car's
 * target first, then lowers the part's own value, and is then announced to listeners.
 */
#include "Plugins/App/Vehicles/CarPart.h"

#include "Plugins/App/Characters/IHasHealth.h"
#include "Plugins/App/Characters/ITarget.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Physics/Collider.h"

#include <algorithm>

namespace game {

void CarPart::Awake() {
    GetGameObject().GetComponents(_colliders);
    ValidationExtensions::RequireInParent(this, _car);
    ValidationExtensions::RequireInParent(this, _hasHealth);
    ValidationExtensions::RequireInParent(this, _target);
    SetDurability(_maxDurability);
}

bool CarPart::IsActive() const {
    return _car->IsWorking() && GetGameObject().ActiveInHierarchy();
}

Team CarPart::GetTeam() const {
    return _target->GetTeam();
}

void CarPart::SetDurability(float value) {
    const float old = _durability;
    _durability = std::clamp(value, 0.0f, _maxDurability);
    // A difference too small for Approximately is stored but not announced.
    if (!engine::Approximately(old, _durability)) _durabilityChanged.Raise();
}

void CarPart::Hit(const DangerArgs& args) {
    _target->Hit(args);
    const float old = _durability;
    SetDurability(old - args.Damage);
    _wasHit.Raise(*this, args);
    // A part already at zero still reports the hit but is not destroyed again. With 20 left, a hit
    // of 30 clamps to 0 and raises _destroyed; the next hit stops here.
    if (engine::Approximately(old, 0.0f)) return;
    if (engine::Approximately(_durability, 0.0f)) _destroyed.Raise(*this, args);
}

}  // namespace game
