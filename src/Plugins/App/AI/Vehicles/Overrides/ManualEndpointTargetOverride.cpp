/*
 * Holds a looping list of points and offers the current one as the driver's target. Update moves
 * the index on as the object comes near, and TryGetTarget only reads it.
 */
#include "Plugins/App/AI/Vehicles/Overrides/ManualEndpointTargetOverride.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

#include <glm/geometric.hpp>

namespace game {

void ManualEndpointTargetOverride::SetEndpoints(std::span<const glm::vec3> endpoints) {
    SetEnabled(true);
    _endpoints.assign(endpoints.begin(), endpoints.end());
    // A shorter new route could otherwise leave the old index past its end.
    _nextEndpointIndex = 0;
}

bool ManualEndpointTargetOverride::TryGetTarget(glm::vec3& position) {
    position = glm::vec3(0.0f);
    if (!IsActiveAndEnabled() || _endpoints.empty()) return false;
    position = _endpoints[static_cast<std::size_t>(_nextEndpointIndex)];
    return true;
}

void ManualEndpointTargetOverride::Update() {
    // An empty route has nothing to reach.
    if (_endpoints.empty()) return;
    const glm::vec3 offset =
        _endpoints[static_cast<std::size_t>(_nextEndpointIndex)] - GetTransform().Position();
    // Height is ignored, so a point above or below still counts as reached. After index 2 of three
    // points comes 0.
    if (glm::length(glm::vec2(offset.x, offset.z)) <= _distanceTreshold)
        _nextEndpointIndex = (_nextEndpointIndex + 1) % static_cast<int>(_endpoints.size());
}

void ManualEndpointTargetOverride::OnDisable() {
    // Switching off only the component keeps the route.
    if (GetGameObject().ActiveInHierarchy()) return;
    SetEnabled(false);
    _endpoints.clear();
    _nextEndpointIndex = 0;
}

}  // namespace game
