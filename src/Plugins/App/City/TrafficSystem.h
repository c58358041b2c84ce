#pragma once

#include "Engine/Core/Behaviour.h"

#include <glm/vec3.hpp>

#include <vector>

namespace game {

// An ordered ring of road waypoints, laid out as the object's direct
// children: drivers visit them in child order and wrap from the last to the first.
class TrafficSystem : public engine::Behaviour {
public:
    int EndpointsCount() const { return static_cast<int>(_endpoints.size()); }
    // Index modulo the count; an empty ring has no endpoint to give.
    glm::vec3 GetEndpoint(int index) const;
    // The nearest endpoint, the earliest winning ties; an empty ring throws.
    int GetClosestPointIndex(glm::vec3 point) const;
    // Once created, the list it keeps; before that, the children's world positions.
    std::vector<glm::vec3> GetEndpoints() const;

protected:
    void Awake() override;

private:
    std::vector<glm::vec3> _endpoints;
    bool _created = false;
};

}  // namespace game
