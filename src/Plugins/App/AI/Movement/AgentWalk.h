#pragma once

#include "Plugins/App/Movement/IMovement.h"
#include "Plugins/App/Shared/IInitializable.h"

#include "Engine/Core/Behaviour.h"

#include <vector>

namespace engine {
class NavMeshAgent;
class Rigidbody;
}  // namespace engine

namespace game {

class DestinationProvider;

// Walks a non-player character on the navigation mesh. The agent only plans: each physics step
// the body is driven to the agent's next position and turned along its wish. Once the path is
// done and the agent at rest, the first active destination provider (the current behaviour's)
// gives the next goal.
class AgentWalk : public engine::Behaviour, public IMovement, public IInitializable {
public:
    glm::vec3 RelativeVelocity() const override;
    bool Enabled() const override { return engine::Behaviour::Enabled(); }
    // A change of the switch also drops the path.
    void SetEnabled(bool enabled) override;

    // Done, not pending, within the stopping distance and at rest.
    bool IsPathReached() const;
    // Stops the agent where the body is, as disabling does.
    void Initialize() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool TryGetDestination(glm::vec3& destination) const;
    void ResetMovement();

    engine::Rigidbody* _rigidbody = nullptr;
    engine::NavMeshAgent* _agent = nullptr;
    std::vector<DestinationProvider*> _destinationProviders;
};

}  // namespace game
