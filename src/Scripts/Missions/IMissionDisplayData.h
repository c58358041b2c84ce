#pragma once

#include "Scripts/Missions/Hardness.h"

#include <glm/vec3.hpp>

#include <vector>

namespace game {

// What the map and the mission markers read of a mission. The point queries append world
// positions to the caller's list.
class IMissionDisplayData {
public:
    virtual ~IMissionDisplayData() = default;

    virtual bool IconIsHidden() const = 0;
    virtual bool IsStarted() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual glm::vec3 Position() const = 0;
    virtual void GetDisplayedDestinationPoints(std::vector<glm::vec3>& points) const = 0;
    virtual void GetDisplayedTargetPoints(std::vector<glm::vec3>& points) const = 0;
    virtual void GetDisplayedProtectedPoints(std::vector<glm::vec3>& points) const = 0;
    virtual Hardness Difficulty() const = 0;
};

}  // namespace game
