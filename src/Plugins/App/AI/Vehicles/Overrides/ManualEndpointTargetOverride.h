#pragma once

#include "Plugins/App/AI/Vehicles/Overrides/ITargetOverride.h"

#include "Engine/Core/Behaviour.h"

#include <span>
#include <vector>

namespace game {

// A round of points a mission sends the driver on, visited in order and over again.
class ManualEndpointTargetOverride final : public engine::Behaviour, public ITargetOverride {
public:
    explicit ManualEndpointTargetOverride(float distanceThreshold = 5.0f)
        : _distanceTreshold(distanceThreshold) {}

    // Switches the route on, from its first point.
    void SetEndpoints(std::span<const glm::vec3> endpoints);
    bool TryGetTarget(glm::vec3& position) override;
    int NextEndpointIndex() const { return _nextEndpointIndex; }

protected:
    // Created switched off.
    void Awake() override { SetEnabled(false); }
    void Update() override;
    // Switched off with its object, the route is dropped.
    void OnDisable() override;

private:
    float _distanceTreshold;
    int _nextEndpointIndex = 0;
    std::vector<glm::vec3> _endpoints;
};

}  // namespace game
