/*
 * Settles a spawn point's final pose once, in Awake: the transform's x and z are looked up on the
 * navigation mesh from height 0, the type's offset is added, and the result is both stored and
 * written back to the transform. Until then Position() gives the zero vector.
 */
#include "Plugins/App/Spawning/SpawnPoint.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavAreas.h"
#include "Engine/Navigation/NavigationSystem.h"

namespace game::spawning {

glm::vec3 PointTypExt::GetOffset(SpawnPoint::PointType pointType) {
    switch (pointType) {
        case SpawnPoint::PointType::Person:
            return glm::vec3(0.0f);
        case SpawnPoint::PointType::Vehicle:
            return glm::vec3(0.0f, 1.0f, 0.0f);
    }
    // Reached only by a value outside the enum, such as 2 cast to PointType.
    throw engine::ArgumentOutOfRangeException("pointType");
}

void SpawnPoint::Awake() {
    constexpr float kMaxSnapDistance = 100.0f;
    engine::Transform& transform = GetTransform();
    const glm::vec3 ground(transform.Position().x, 0.0f, transform.Position().z);
    glm::vec3 position = ground;
    const engine::NavigationSystem* navigation = engine::NavigationSystem::Find(GetWorld());
    engine::NavMeshHit hit;
    if (navigation != nullptr && navigation->AgentTypeCount() > 0 &&
        navigation->SamplePosition(ground, hit, kMaxSnapDistance, engine::NavAllAreas)) {
        position = hit.Position;
    } else {
        engine::log::Error(Name(), "Closest point is not found.");
    }
    // The offset comes after the snap, so a vehicle point at (10, 5, 20) with no mesh found ends
    // at (10, 1, 20).
    _position = position + PointTypExt::GetOffset(_type);
    transform.SetPosition(_position);
    _rotation = transform.Rotation();
}

}  // namespace game::spawning
