#pragma once

#include "Plugins/App/AI/Movement/DestinationProvider.h"

#include "Engine/Core/Behaviour.h"

namespace game {

// A point on the circle of radius around where it was when last switched on.
class RandomDestinationProvider : public engine::Behaviour, public IConditionalDestinationProvider {
public:
    explicit RandomDestinationProvider(float radius = 35.0f) : _radius(radius) {}

    bool TryGetDestination(glm::vec3& destination) override;

protected:
    void OnEnable() override;

private:
    float _radius;
    glm::vec3 _initialPosition{0.0f};
};

}  // namespace game
