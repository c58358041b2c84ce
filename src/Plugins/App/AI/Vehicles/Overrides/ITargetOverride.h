#pragma once

#include <glm/vec3.hpp>

namespace game {

// Where a driver should head instead of the next traffic endpoint; the first that answers wins.
class ITargetOverride {
public:
    virtual ~ITargetOverride() = default;
    virtual bool TryGetTarget(glm::vec3& position) = 0;
    // Reached along the car mesh rather than straight at it: a target off the roads, behind
    // buildings.
    virtual bool FollowsCarPaths() const { return false; }
};

}  // namespace game
