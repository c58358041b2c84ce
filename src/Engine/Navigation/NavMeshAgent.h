#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Navigation/NavAgentManager.h"
#include "Engine/Navigation/NavQueryFilter.h"

namespace engine {

class NavigationSystem;

// Binds a navigation agent to its object. Enabling places the agent on the
// mesh at the object's position (the object may have moved while off);
// disabling takes it out. Settings survive in the component meanwhile.
class NavMeshAgent final : public Behaviour {
public:
    explicit NavMeshAgent(int agentTypeId = 0, NavAgentParams params = {});

    int AgentTypeId() const { return _agentTypeId; }
    bool IsOnNavMesh() const;

    // False, and an error in the log, when the agent is not on a mesh.
    bool SetDestination(glm::vec3 destination);
    glm::vec3 Destination() const;
    bool PathPending() const;
    bool HasPath() const;
    NavPathStatus PathStatus() const;
    float RemainingDistance() const;
    void ResetPath();
    bool Warp(glm::vec3 position);
    bool CalculatePath(glm::vec3 target, NavMeshPath& path) const;

    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped);
    float StoppingDistance() const { return _params.StoppingDistance; }
    void SetStoppingDistance(float distance);
    float Speed() const { return _params.Speed; }
    void SetSpeed(float speed);
    float AngularSpeed() const { return _params.AngularSpeed; }
    void SetAngularSpeed(float degreesPerSecond);
    float Acceleration() const { return _params.Acceleration; }
    void SetAcceleration(float acceleration);
    float Radius() const { return _params.Radius; }

    glm::vec3 Velocity() const;
    void SetVelocity(glm::vec3 velocity);
    glm::vec3 DesiredVelocity() const;
    glm::vec3 NextPosition() const;
    void SetNextPosition(glm::vec3 position);

    float GetAreaCost(int area) const { return _filter.AreaCost(area); }
    void SetAreaCost(int area, float cost);
    std::uint32_t AreaMask() const { return _filter.AreaMask(); }
    void SetAreaMask(std::uint32_t mask);
    const NavQueryFilter& Filter() const { return _filter; }

    bool UpdatePosition() const { return _updatePosition; }
    void SetUpdatePosition(bool value) { _updatePosition = value; }
    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool value) { _updateRotation = value; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;
    bool Live() const { return _system && _manager && _manager->IsAlive(_id); }
    // Follows the simulation with the object, as far as the switches allow.
    void SyncTransform(float deltaTime);

    int _agentTypeId;
    NavAgentParams _params;
    NavQueryFilter _filter;
    bool _stopped = false;
    bool _updatePosition = true;
    bool _updateRotation = true;
    NavigationSystem* _system = nullptr;
    NavAgentManager* _manager = nullptr;
    NavAgentId _id;
};

}  // namespace engine
