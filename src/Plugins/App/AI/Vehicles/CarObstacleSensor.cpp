/*
 * Holds what the car's obstacle sensors share: finding the car the character drives, and judging
 * whether a collider blocks it. A sensor gets the car from DrivenCar and passes it to IsObstacle
 * with each collider it found.
 */
#include "Plugins/App/AI/Vehicles/CarObstacleSensor.h"

#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/Characters/ITarget.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarPart.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Vehicles/IPassenger.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

namespace game {

namespace {
// The root counts as below itself, so a collider on the car's own object is matched too.
bool IsBelow(const engine::Transform& transform, const engine::Transform& root) {
    for (const engine::Transform* t = &transform; t != nullptr; t = t->Parent()) {
        if (t == &root) return true;
    }
    return false;
}
}  // namespace

void CarObstacleSensor::Awake() {
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this);
    _dangerMemory = &DangerMemory::RequireFor(this);
}

// Null unless the character has the driver's seat, so a passenger's sensors have no car to work
// with.
Car* CarObstacleSensor::DrivenCar() const {
    Car* car = nullptr;
    return _characterInVehicle->TryGetCar(car, CarSitType::Driver) ? car : nullptr;
}

bool CarObstacleSensor::IsObstacle(const engine::Collider& collider, const engine::Rigidbody* body,
                                   const Car& ownCar) const {
    // The own car and whoever sits in it move along with it.
    if (body == &ownCar.Body() || IsBelow(collider.GetTransform(), ownCar.GetTransform())) return false;
    if (&_characterInVehicle->Target().GetTransform() == &collider.GetTransform()) return false;
    ITarget* aggressor = nullptr;
    // With _ignoreDanger off no aggressor is looked up, and whatever gets past the two tests above
    // is an obstacle.
    const bool hasAggressor = _ignoreDanger && _dangerMemory->TryGetLastDangerSource(aggressor);
    if (const CarPart* part = collider.GetGameObject().GetComponentInParent<CarPart>()) {
        if (!hasAggressor) return true;
        IPassenger* driver = nullptr;
        const CarSit* driverSeat = part->GetCar().FindDriverSit();
        // Only a car with the aggressor at the wheel is no obstacle, so the driver won't stop for
        // it. An empty car, or one driven by somebody else, still blocks.
        return driverSeat == nullptr || !driverSeat->TryGetPassenger(driver) ||
               &driver->Target() != aggressor;
    }
    // A collider without a body, such as a plain wall, can't be matched to the aggressor and
    // blocks.
    if (!hasAggressor || body == nullptr) return true;
    const ITarget* target = body->GetGameObject().GetComponent<ITarget>();
    return target != aggressor;
}

}  // namespace game
