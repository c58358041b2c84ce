#pragma once

#include "Plugins/App/AI/Movement/DestinationProvider.h"

#include "Engine/Core/Behaviour.h"

#include <span>
#include <vector>

namespace game {

// A route of points walked in order (an escorted person's); at its end it keeps answering its own
// position. A point counts as reached within threshold on the ground plane.
class PathDestinationProvider : public engine::Behaviour, public IConditionalDestinationProvider {
public:
    explicit PathDestinationProvider(float threshold = 1.0f) : _threshold(threshold) {}

    // Replaces the route and starts it from its first point.
    void FollowPath(std::span<const glm::vec3> pathPoints);
    bool TryGetDestination(glm::vec3& destination) override;
    int NextPointIndex() const { return _nextPointIndex; }

protected:
    void Update() override;

private:
    bool HasNextPoint() const { return _nextPointIndex < static_cast<int>(_pathPoints.size()); }

    float _threshold;
    std::vector<glm::vec3> _pathPoints;
    int _nextPointIndex = 0;
};

}  // namespace game
