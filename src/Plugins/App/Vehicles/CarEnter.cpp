/*
 * Tracks the cars touching a trigger volume and puts the character into the nearest seat. Trigger
 * reports add and remove one contact per collider, and the searches skip cars that are gone,
 * inactive or already met earlier in the list. TryEnterNearest makes its checks first and touches
 * the occupant and the character only once they have passed.
 */
#include "Plugins/App/Vehicles/CarEnter.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Movement/Stun.h"
#include "Plugins/App/Shared/Conditions/ConditionExt.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Vehicles/ICarEnterCondition.h"
#include "Plugins/App/Vehicles/IPassenger.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game {

namespace {
// Just a starting capacity; the list grows past it when more colliders come in.
constexpr std::size_t kContactCapacity = 32;
}

void CarEnter::Awake() {
    ValidationExtensions::RequireInParent(this, _character);
    ValidationExtensions::Require(this, _characterInVehicle);
    ValidationExtensions::RequireInChildren(_character, _stun);
    GetGameObject().GetComponentsInChildren(_conditions);
    _contacts.reserve(kContactCapacity);
}

void CarEnter::OnTriggerEnter(engine::Collider& other) {
    engine::Rigidbody* body = other.AttachedRigidbody();
    // The collider may sit on a child object, so the car is looked for on the body it is attached
    // to.
    Car* car = body != nullptr ? body->GetComponent<Car>() : nullptr;
    if (car != nullptr) _contacts.push_back({&other, engine::Handle<Car>(car)});
}

void CarEnter::OnTriggerExit(engine::Collider& other) {
    // Matched by collider alone; one that was never recorded, such as a collider without a car, is
    // passed over.
    const auto found = std::find_if(_contacts.begin(), _contacts.end(),
                                    [&](const Contact& contact) { return contact.collider == &other; });
    if (found != _contacts.end()) _contacts.erase(found);
}

// Looks only at entries before the given one, so a car counts at its first entry: contacts A, A, B
// give 1 + 0 + 1 = 2 cars.
bool CarEnter::IsTracked(const Car* car, std::size_t before) const {
    for (std::size_t i = 0; i < before; ++i) {
        if (_contacts[i].car.Get() == car) return true;
    }
    return false;
}

int CarEnter::CarCount() const {
    int count = 0;
    for (std::size_t i = 0; i < _contacts.size(); ++i) {
        const Car* car = _contacts[i].car.Get();
        if (car != nullptr && car->GetGameObject().ActiveInHierarchy() && !IsTracked(car, i)) ++count;
    }
    return count;
}

CarSit* CarEnter::FindNearestSit() const {
    const glm::vec3 from = GetTransform().Position();
    CarSit* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (std::size_t i = 0; i < _contacts.size(); ++i) {
        const Car* car = _contacts[i].car.Get();
        // A car gone or switched off may have left no exit report behind.
        if (car == nullptr || !car->GetGameObject().ActiveInHierarchy() || IsTracked(car, i)) continue;
        for (CarSit* sit : car->Sits()) {
            const glm::vec3 offset = sit->GetTransform().Position() - from;
            // The squared distance orders seats just as the real one does. On a tie the seat found
            // first stays.
            const float distance = glm::dot(offset, offset);
            if (nearest == nullptr || distance < nearestDistance) {
                nearest = sit;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

CarEnter::Result CarEnter::TryEnterNearest(const SitFilter& filter) {
    if (!_character->IsActive() || _stun->IsActive() || !ConditionExt::AreAllMet(_conditions))
        return Result::Failure;
    Car* seatedIn = nullptr;
    if (_characterInVehicle->TryGetCar(seatedIn, CarSitType::Any)) return Result::Failure;
    // Occupied and blocked seats take part in the search, so if the nearest is refused below, no
    // farther seat is tried.
    CarSit* sit = FindNearestSit();
    if (sit == nullptr || !sit->GetCar().IsWorking() || sit->IsBlocked()) return Result::Failure;
    if (sit->GetCar().Speed() > _maxSpeed) return Result::Failure;
    // The default filter is empty and accepts the seat; calling an empty std::function would
    // throw.
    if (filter && !filter(*sit)) return Result::Failure;
    // Checked before anyone is pulled out: a refused entry must not leave the seat empty.
    if (!_characterInVehicle->CanEnter(*sit)) return Result::Failure;
    Result result = Result::Success;
    IPassenger* occupant = nullptr;
    if (sit->TryGetPassenger(occupant)) {
        // An occupant still on the way in or out cannot be pulled out, and the entry is refused
        // before anything has changed.
        if (occupant->State() != PassengerState::Inside) return Result::Failure;
        // The seat is cleared before Enter takes it, and listeners of StartedEjecting run between
        // the two, before the character has begun to enter.
        sit->Eject(_character);
        _startedEjecting.Raise();
        result = Result::Eject;
    }
    _characterInVehicle->Enter(*sit);
    return result;
}

}  // namespace game
