#pragma once

#include "Scripts/Missions/CleanUpStage.h"

#include <glm/vec3.hpp>

#include <vector>

namespace game {

// Behaviour added to whatever mission it belongs to; called after the mission's own step.
class IMissionExtension {
public:
    virtual ~IMissionExtension() = default;

    virtual void OnInit() = 0;
    virtual void OnRunning(bool isPaused) = 0;
    virtual void CleanUp(CleanUpStage stage) = 0;
    virtual void OnSuccess() = 0;
    virtual void OnFail() = 0;
    virtual void GetDisplayedDestinationPoints(std::vector<glm::vec3>& points) const = 0;
    virtual void GetDisplayedTargetPoints(std::vector<glm::vec3>& points) const = 0;
    virtual void GetDisplayedProtectedPoints(std::vector<glm::vec3>& points) const = 0;
};

}  // namespace game
