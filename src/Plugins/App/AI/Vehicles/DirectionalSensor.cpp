/*
 * Casts one ray from the driven car and reports whether anything it meets is an obstacle by the
 * base class's rules. Without a driver seat there is no car to look from, and the answer is no
 * hit.
 */
#include "Plugins/App/AI/Vehicles/DirectionalSensor.h"

#include "Plugins/App/Vehicles/Car.h"

#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace game {

bool DirectionalSensor::Hit() {
    const Car* car = DrivenCar();
    if (car == nullptr) return false;
    const engine::Transform& carTransform = car->GetTransform();
    const glm::vec3 origin = carTransform.TransformPoint(_settings.originOffset);
    const glm::vec3 direction = carTransform.Rotation() * _settings.localDirection;
    const int count = engine::PhysicsWorld::Of(GetWorld())
                          .RaycastAll(origin, direction, _results, _settings.maxDistance,
                                      engine::Physics::kAllLayers, false);
    // The ray can meet the car's own colliders first, so one rejected hit must not end the search.
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = _results[static_cast<std::size_t>(i)];
        if (IsObstacle(*hit.collider, hit.rigidbody, *car)) return true;
    }
    return false;
}

}  // namespace game
