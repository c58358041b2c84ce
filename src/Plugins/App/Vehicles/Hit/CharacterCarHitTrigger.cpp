/*
 * Tracks the car colliders inside the character's trigger and turns them into periodic hits. The
 * enter and exit callbacks only keep the contact list; damage and laying down happen in the fixed
 * update, once the timer has run out and every condition beside this component is met. Contacts
 * are then reduced to distinct cars, so each gives at most one hit per check.
 */
#include "Plugins/App/Vehicles/Hit/CharacterCarHitTrigger.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Movement/Laying.h"
#include "Plugins/App/Shared/Conditions/ConditionExt.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/Conditions/IColliderCondition.h"
#include "Plugins/App/Vehicles/Hit/CarHitSource.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Util/RandomGenerator.h"

#include <algorithm>

namespace game {

void CharacterCarHitTrigger::Awake() {
    ValidationExtensions::RequireInParent(this, _character);
    ValidationExtensions::RequireInChildren(_character, _laying);
    GetGameObject().GetComponents(_conditions);
    _contacts.reserve(kContactCapacity);
    _cars.reserve(kContactCapacity);
    // People made together check at different moments.
    _remainingTime = GetWorld().GetRandom().Range(0.0f, _settings.checkTimePeriod);
}

// Forgets the touching cars but leaves the timer as it is.
void CharacterCarHitTrigger::Initialize() {
    _contacts.clear();
    _cars.clear();
}

void CharacterCarHitTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::Rigidbody* body = other.AttachedRigidbody();
    Car* car = body != nullptr ? body->GetComponent<Car>() : nullptr;
    if (car == nullptr) return;
    ITarget* source = CarHitSource(*car);
    // The source is chosen on entry and kept with the contact, so later hits count against whoever
    // drove at that moment. The component is held as well, because the hit must find out whether
    // that source still exists.
    _contacts.push_back({&other, {body, car, source, dynamic_cast<engine::Component*>(source)}});
}

void CharacterCarHitTrigger::OnTriggerExit(engine::Collider& other) {
    std::erase_if(_contacts, [&](const ColliderContact& contact) { return contact.collider == &other; });
}

void CharacterCarHitTrigger::OnFixedUpdate() {
    _remainingTime -= GetWorld().GetTime().FixedDeltaTime();
    // While a condition fails the timer is not reset and goes on falling, so the check comes in
    // the first step in which all conditions are met.
    if (_remainingTime > 0.0f || !ConditionExt::AreAllMet(_conditions)) return;
    // Contacts whose object has been switched off are dropped here, without waiting for an exit
    // callback.
    std::erase_if(_contacts, [](const ColliderContact& contact) {
        return !contact.collider->GetGameObject().ActiveInHierarchy();
    });
    for (const ColliderContact& contact : _contacts) {
        // Two colliders of one car that came in under the same source compare equal and leave a
        // single entry.
        if (std::find(_cars.begin(), _cars.end(), contact.car) == _cars.end()) _cars.push_back(contact.car);
    }
    const glm::vec3 down = -engine::kUp;
    for (const CarContact& car : _cars) {
        // A character already laying is hurt at any speed. The state is read again for each car,
        // so being laid down by one car can bring a slower one into account in the same check.
        if (!_laying->IsActive() && car.car->Speed() < _settings.minSpeed) continue;
        ITarget* source = car.sourceOwner.IsAlive() ? car.source : &car.car->Target();
        // The rate is scaled to the period: 1 damage per second checked every 0.2 seconds gives
        // 0.2 per car and check.
        _character->Hit(
            DangerArgs(_settings.damagePerSecond * _settings.checkTimePeriod, DamageType::Car, down, source));
        _laying->LayFor(_settings.layingDuration);
    }
    // Must be emptied after each check, or cars that have since left would be hit again at the
    // next one.
    _cars.clear();
    _remainingTime = _settings.checkTimePeriod;
}

}  // namespace game
