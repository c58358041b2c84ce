/*
 * Looks for obstacles in a box that moves and turns with the driven car, and reports a hit at the
 * first overlap that IsObstacle accepts. With no car being driven there is no place to look from,
 * so nothing is hit.
 */
#include "Plugins/App/AI/Vehicles/BoxSensor.h"

#include "Plugins/App/Vehicles/Car.h"

#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace game {

bool BoxSensor::Hit() {
    const Car* car = DrivenCar();
    if (car == nullptr) return false;
    const engine::Transform& carTransform = car->GetTransform();
    // The offset is the box's centre, so an offset of 4 and a size of 3.2 along z cover 2.4 to 5.6
    // ahead of an unscaled car's origin.
    const glm::vec3 center = carTransform.TransformPoint(_settings.originOffset);
    // Triggers are volumes, not obstacles.
    const int count = engine::PhysicsWorld::Of(GetWorld())
                          .OverlapBox(center, _settings.size * 0.5f, _results, carTransform.Rotation(),
                                      engine::Physics::kAllLayers, false);
    for (int i = 0; i < count; ++i) {
        const engine::Collider& collider = *_results[static_cast<std::size_t>(i)];
        if (IsObstacle(collider, collider.AttachedRigidbody(), *car)) return true;
    }
    return false;
}

}  // namespace game
