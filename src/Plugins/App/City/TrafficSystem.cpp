/*
 * Keeps a ring of waypoints copied from the object's children and answers index and nearest-point
 * queries on it. Awake takes the copy once, so children moved later do not shift the ring. Lookups
 * by index or distance read the copy and throw while it is empty, which includes the time before
 * Awake; GetEndpoints alone falls back to the live children.
 */
#include "Plugins/App/City/TrafficSystem.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

#include <glm/geometric.hpp>

#include <string>

namespace game {

void TrafficSystem::Awake() {
    // The flag must still be false here, or GetEndpoints would return the empty member instead of
    // reading the children.
    _endpoints = GetEndpoints();
    _created = true;
}

std::vector<glm::vec3> TrafficSystem::GetEndpoints() const {
    if (_created) return _endpoints;
    std::vector<glm::vec3> endpoints;
    const engine::Transform& transform = GetTransform();
    endpoints.reserve(transform.ChildCount());
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        endpoints.push_back(transform.GetChild(i).Position());
    return endpoints;
}

glm::vec3 TrafficSystem::GetEndpoint(int index) const {
    if (_endpoints.empty()) {
        throw engine::InvalidOperationException("The traffic system " + Name() + " has no endpoints.");
    }
    if (index < 0)
        throw engine::ArgumentOutOfRangeException("index", "Must be non-negative.", std::to_string(index));
    // With 4 endpoints, index 6 gives 6 % 4 = 2.
    return _endpoints[static_cast<std::size_t>(index) % _endpoints.size()];
}

int TrafficSystem::GetClosestPointIndex(glm::vec3 point) const {
    if (_endpoints.empty()) throw engine::InvalidOperationException("Sequence contains no elements");
    int closest = 0;
    // Squared distances sort like true ones, so no root is needed.
    float best = glm::dot(_endpoints[0] - point, _endpoints[0] - point);
    for (std::size_t i = 1; i < _endpoints.size(); ++i) {
        const glm::vec3 offset = _endpoints[i] - point;
        const float distance = glm::dot(offset, offset);
        if (distance < best) {
            best = distance;
            closest = static_cast<int>(i);
        }
    }
    return closest;
}

}  // namespace game
