/*
 * Keeps an index into its own copy of a route: Update moves it on as the transform nears a point,
 * and TryGetDestination only reads it.
 */
#include "Plugins/App/AI/Movement/Destinations/PathDestinationProvider.h"

#include "Plugins/App/Shared/VectorExt.h"

#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"

namespace game {

void PathDestinationProvider::FollowPath(std::span<const glm::vec3> pathPoints) {
    _pathPoints.assign(pathPoints.begin(), pathPoints.end());
    _nextPointIndex = 0;
}

bool PathDestinationProvider::TryGetDestination(glm::vec3& destination) {
    destination =
        HasNextPoint() ? _pathPoints[static_cast<std::size_t>(_nextPointIndex)] : GetTransform().Position();
    // True even without a route, with its own position as the answer.
    return true;
}

void PathDestinationProvider::Update() {
    if (!HasNextPoint()) return;
    const glm::vec3& next = _pathPoints[static_cast<std::size_t>(_nextPointIndex)];
    // Squares are compared, so a threshold of 1.5 means 2.25.
    if (VectorExt::GetSqrDistanceXZ(GetTransform().Position(), next) <= _threshold * _threshold)
        ++_nextPointIndex;
}

}  // namespace game
