/*
 * Chooses between walking to a car seat and walking to the aggressor. While a remembered aggressor
 * is at least the minimum distance away, the nearest seat accepted by the sibling filter wins and
 * its entry point is the target. When he is closer, when there is none, or when no seat fits, the
 * base class decides. Nothing is remembered between calls, so the choice can change each time.
 */
#include "Plugins/App/AI/Police/CarOrAggressorStateDestinationProvider.h"

#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/AI/Police/PossibleSitFilter.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Weapons/TargetContainer.h"
#include "Plugins/Validation/SceneCache.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

#include <glm/geometric.hpp>

namespace game {

void CarOrAggressorStateDestinationProvider::Awake() {
    AggressorStateDestinationProvider::Awake();
    SceneCache::RequireAnywhereCached(this, _targetContainer);
    ValidationExtensions::Require(this, _sitFilter);
}

CarSit* CarOrAggressorStateDestinationProvider::FindNearestSit() {
    // The list is a member only to reuse its storage; its contents matter for this call alone.
    _cars.clear();
    _targetContainer->GetCars(_cars);
    const glm::vec3 from = GetCharacter().GetTransform().Position();
    CarSit* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (Car* car : _cars) {
        if (!car->GetGameObject().ActiveInHierarchy()) continue;
        for (CarSit* sit : car->Sits()) {
            // The filter runs before the distance test, so when it demands a complete path, a path
            // is calculated for each seat that can be joined, not just for the nearest.
            if (!_sitFilter->IsTrue(*sit)) continue;
            const float distance = glm::distance(from, sit->GetTransform().Position());
            // The null test lets the first accepted seat in whatever its distance, because
            // nearestDistance starts at 0 and nothing could be below that.
            if (nearest == nullptr || distance < nearestDistance) {
                nearest = sit;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

glm::vec3 CarOrAggressorStateDestinationProvider::GetDestination() {
    ITarget* aggressor = nullptr;
    // The order matters: aggressor is only set when the memory reports a source, and the distance
    // is measured through it.
    if (Memory().TryGetLastDangerSource(aggressor) &&
        glm::distance(GetCharacter().GetTransform().Position(), aggressor->GetTransform().Position()) >=
            _minDistanceToSearchForCar) {
        if (const CarSit* sit = FindNearestSit()) return sit->GetEntryPoint();
    }
    return AggressorStateDestinationProvider::GetDestination();
}

}  // namespace game
