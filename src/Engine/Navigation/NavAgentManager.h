#pragma once

#include "Engine/Navigation/NavMesh.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <memory>

namespace engine {

// Names one agent of a manager; stale once the agent is removed.
struct NavAgentId {
    std::uint32_t Index = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t Generation = 0;
};

struct NavAgentParams {
    float Radius = 0.4f;
    float Height = 1.8f;
    float Speed = 3.5f;
    float AngularSpeed = 120.0f;  // degrees per second, for whoever turns the body
    float Acceleration = 8.0f;
    float StoppingDistance = 0.0f;
    bool ObstacleAvoidance = true;
};

// Steers many agents on one mesh. Unlike a shared crowd, each agent keeps its
// own area costs and mask; path searches share one queue and a per-frame
// iteration budget, so a burst of requests spreads over frames instead of
// stalling one. Nothing is allocated after construction.
class NavAgentManager {
public:
    NavAgentManager(const NavMesh& mesh, int capacity);
    ~NavAgentManager();
    NavAgentManager(const NavAgentManager&) = delete;
    NavAgentManager& operator=(const NavAgentManager&) = delete;

    const NavMesh& Mesh() const;
    int Capacity() const;
    int Count() const;

    // Places the agent on the mesh near position (IsOnNavMesh says whether that worked).
    NavAgentId Add(glm::vec3 position, const NavAgentParams& params = {});
    void Remove(NavAgentId agent);
    bool IsAlive(NavAgentId agent) const;

    int IterationsPerFrame() const;
    void SetIterationsPerFrame(int iterations);
    void Update(float deltaTime);

    // False when the destination is not near the mesh or the agent is off it.
    bool SetDestination(NavAgentId agent, glm::vec3 destination);
    glm::vec3 Destination(NavAgentId agent) const;
    bool PathPending(NavAgentId agent) const;
    bool HasPath(NavAgentId agent) const;
    NavPathStatus PathStatus(NavAgentId agent) const;
    // Along the path corners; infinity while a path is pending, 0 without a path.
    float RemainingDistance(NavAgentId agent) const;
    void ResetPath(NavAgentId agent);
    // Moves the agent to the mesh point nearest position and clears its path.
    bool Warp(NavAgentId agent, glm::vec3 position);
    bool IsOnNavMesh(NavAgentId agent) const;

    bool IsStopped(NavAgentId agent) const;
    void SetStopped(NavAgentId agent, bool stopped);
    float StoppingDistance(NavAgentId agent) const;
    void SetStoppingDistance(NavAgentId agent, float distance);
    float Speed(NavAgentId agent) const;
    void SetSpeed(NavAgentId agent, float speed);
    float AngularSpeed(NavAgentId agent) const;
    void SetAngularSpeed(NavAgentId agent, float degreesPerSecond);
    float Acceleration(NavAgentId agent) const;
    void SetAcceleration(NavAgentId agent, float acceleration);

    // Exactly zero at rest.
    glm::vec3 Velocity(NavAgentId agent) const;
    void SetVelocity(NavAgentId agent, glm::vec3 velocity);
    // Where the agent wants to go this frame, avoidance included.
    glm::vec3 DesiredVelocity(NavAgentId agent) const;
    // The simulated position; setting it slides the agent along the mesh and keeps the path.
    glm::vec3 NextPosition(NavAgentId agent) const;
    void SetNextPosition(NavAgentId agent, glm::vec3 position);

    float AreaCost(NavAgentId agent, int area) const;
    void SetAreaCost(NavAgentId agent, int area, float cost);
    std::uint32_t AreaMask(NavAgentId agent) const;
    void SetAreaMask(NavAgentId agent, std::uint32_t mask);
    // Mask and every cost at once.
    void SetFilter(NavAgentId agent, const NavQueryFilter& filter);

    // Whether the owner copies the simulated position and facing to its body.
    bool UpdatePosition(NavAgentId agent) const;
    void SetUpdatePosition(NavAgentId agent, bool value);
    bool UpdateRotation(NavAgentId agent) const;
    void SetUpdateRotation(NavAgentId agent, bool value);

    // An agent within this of its stopping distance has arrived.
    static constexpr float ArrivalTolerance = 0.01f;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
