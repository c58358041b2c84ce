#pragma once

#include "Engine/Core/Behaviour.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class NavMeshAgent;
}

namespace game {

// Something that may know where the character should walk next.
class IConditionalDestinationProvider {
public:
    virtual ~IConditionalDestinationProvider() = default;
    virtual bool TryGetDestination(glm::vec3& destination) = 0;
};

// The destinations of one behaviour: asks the providers below it in order and answers with the
// first point that lies within maxSamplingDistance of the mesh the agent may walk.
class DestinationProvider : public engine::Behaviour {
public:
    explicit DestinationProvider(float maxSamplingDistance = 10.0f)
        : _maxSamplingDistance(maxSamplingDistance) {}

    // The sampled mesh point, or false and zero when no provider answers.
    bool TryGetDestination(glm::vec3& destination) const;

protected:
    void Awake() override;

private:
    float _maxSamplingDistance;
    engine::NavMeshAgent* _agent = nullptr;
    std::vector<IConditionalDestinationProvider*> _providers;
};

}  // namespace game
