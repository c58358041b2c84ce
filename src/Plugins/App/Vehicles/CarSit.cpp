/*
 * Records who occupies a seat, works out the points beside it for getting in and out, and checks
 * the exit point for obstacles. The passenger object drives the changes through SetPassenger and
 * OnPassengerEvent; the seat stores them and tells its listeners.
 */
#include "Plugins/App/Vehicles/CarSit.h"

#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/Door.h"
#include "Plugins/App/Vehicles/IPassenger.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

namespace game {

void CarSit::Awake() {
    ValidationExtensions::RequireInParent(this, _car);
    ValidationExtensions::Require(this, _door);
}

glm::vec3 CarSit::GetNearPoint(float distance) const {
    const engine::Transform& transform = GetTransform();
    const engine::Transform* parent = transform.Parent();
    const glm::vec3 right = parent != nullptr ? parent->Right() : engine::kRight;
    // A seat at local x -0.4 gives -1, so a distance of 1 puts the point one unit to the parent's
    // left. Exactly 0 counts as right.
    const float side = transform.LocalPosition().x >= 0.0f ? 1.0f : -1.0f;
    return transform.Position() + right * (side * distance);
}

void CarSit::SetPassenger(IPassenger* passenger) {
    // Setting the same passenger again raises nothing; null empties the seat.
    if (passenger == _passenger) return;
    _passenger = passenger;
    _passengerWasSet.Raise(passenger);
}

void CarSit::Eject(ITarget* ejector) {
    // The passenger reacts before the listeners hear of it, so the seat may already be empty by
    // then.
    if (_passenger != nullptr) _passenger->OnEjectedBy(ejector);
    _ejected.Raise(ejector);
}

bool CarSit::IsBlocked() const {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Find(GetWorld());
    if (physics == nullptr) return false;
    // Lifting the centre by half the height stands an upright box on the exit point: at the
    // default height of 2 the centre is 1 above it.
    const glm::vec3 centre =
        GetExitPoint() + engine::kUp * (_settings.blockCheckBoxSize.y * 0.5f) + _settings.blockCheckBoxOffset;
    // Trigger volumes (a person's fists, detectors) stand in nobody's way.
    const int count = physics->OverlapBox(centre, _settings.blockCheckBoxSize * 0.5f, _colliders,
                                          GetTransform().Rotation(), _settings.blockCheckMask, false);
    for (int i = 0; i < count; ++i) {
        engine::Rigidbody* body = _colliders[static_cast<std::size_t>(i)]->AttachedRigidbody();
        Car* car = body != nullptr ? body->GetComponent<Car>() : nullptr;
        // A collider with no body, or whose body has no Car, yields null and therefore blocks, as
        // another car does.
        if (car != _car) return true;
    }
    return false;
}

}  // namespace game
