/*
 * Connects an object to an agent simulated by a NavAgentManager. While the agent is live, calls go
 * through to the manager; otherwise getters return fallbacks, and the setters of kept settings
 * just store the value. Those settings are written to the component first and pushed second, so
 * they outlast the simulated agent. SyncTransform runs the other way and carries the simulated
 * position and heading back to the object.
 */
#include "Engine/Navigation/NavMeshAgent.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Navigation/NavigationSystem.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

NavMeshAgent::NavMeshAgent(int agentTypeId, NavAgentParams params)
    : _agentTypeId(agentTypeId), _params(params) {}

void NavMeshAgent::OnEnable() {
    NavigationSystem* system = NavigationSystem::Find(GetWorld());
    if (!system || _agentTypeId < 0 || _agentTypeId >= system->AgentTypeCount()) {
        log::Error(Name(), "No navigation mesh for agent type {}: the agent stays off the mesh.",
                   _agentTypeId);
        // _system and _manager stay null on this path, so Live() is false and the other methods
        // use their fallbacks.
        return;
    }
    NavAgentManager& manager = system->Agents(_agentTypeId);
    // Held only once the mesh took the agent: one it turned away keeps no pointers the system's
    // end would leave dangling.
    _id = manager.Add(GetTransform().Position(), _params);
    _system = system;
    _manager = &manager;
    // Add receives just the position and the parameters, so area costs, mask and stop flag, which
    // may have changed while disabled, are pushed separately.
    _manager->SetFilter(_id, _filter);
    _manager->SetStopped(_id, _stopped);
    _system->Register(*this);
}

void NavMeshAgent::OnDisable() {
    if (!Live()) return;
    // Both calls go through the pointers, so these are cleared last. The destination is not kept
    // here and has to be set again after the next OnEnable.
    _system->Unregister(*this);
    _manager->Remove(_id);
    _manager = nullptr;
    _system = nullptr;
}

bool NavMeshAgent::IsOnNavMesh() const {
    return Live() && _manager->IsOnNavMesh(_id);
}

bool NavMeshAgent::SetDestination(glm::vec3 destination) {
    if (!IsOnNavMesh()) {
        log::Error(Name(),
                   "SetDestination can only be called on an active agent that is on a navigation mesh.");
        return false;
    }
    return _manager->SetDestination(_id, destination);
}

glm::vec3 NavMeshAgent::Destination() const {
    return Live() ? _manager->Destination(_id) : GetTransform().Position();
}
bool NavMeshAgent::PathPending() const {
    return Live() && _manager->PathPending(_id);
}
bool NavMeshAgent::HasPath() const {
    return Live() && _manager->HasPath(_id);
}
NavPathStatus NavMeshAgent::PathStatus() const {
    return Live() ? _manager->PathStatus(_id) : NavPathStatus::Invalid;
}
// Zero also comes back for an agent that is not live, so it does not prove arrival by itself.
float NavMeshAgent::RemainingDistance() const {
    return Live() ? _manager->RemainingDistance(_id) : 0.0f;
}

void NavMeshAgent::ResetPath() {
    if (!IsOnNavMesh()) {
        log::Error(Name(), "ResetPath can only be called on an active agent that is on a navigation mesh.");
        return;
    }
    _manager->ResetPath(_id);
}

// Requires Live() but not IsOnNavMesh(), so an agent off the mesh can still ask to be placed. The
// object then moves at once, to the simulated position and not to the requested one, without
// waiting for SyncTransform.
bool NavMeshAgent::Warp(glm::vec3 position) {
    if (!Live()) return false;
    const bool placed = _manager->Warp(_id, position);
    if (placed && _updatePosition) GetTransform().SetPosition(_manager->NextPosition(_id));
    return placed;
}

bool NavMeshAgent::CalculatePath(glm::vec3 target, NavMeshPath& path) const {
    if (!IsOnNavMesh()) {
        path = NavMeshPath{};
        return false;
    }
    // Starts from the simulated position, which can differ from the object's while _updatePosition
    // is off.
    return _manager->Mesh().CalculatePath(_manager->NextPosition(_id), target, _filter, path);
}

void NavMeshAgent::SetStopped(bool stopped) {
    _stopped = stopped;
    if (Live()) _manager->SetStopped(_id, stopped);
}

void NavMeshAgent::SetStoppingDistance(float distance) {
    // With 0 as the first argument, std::max turns NaN into 0 as well as negative values.
    _params.StoppingDistance = std::max(0.0f, distance);
    if (Live()) _manager->SetStoppingDistance(_id, _params.StoppingDistance);
}

void NavMeshAgent::SetSpeed(float speed) {
    _params.Speed = std::max(0.0f, speed);
    if (Live()) _manager->SetSpeed(_id, _params.Speed);
}

void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
    _params.AngularSpeed = degreesPerSecond;
    if (Live()) _manager->SetAngularSpeed(_id, degreesPerSecond);
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    _params.Acceleration = std::max(0.0f, acceleration);
    if (Live()) _manager->SetAcceleration(_id, _params.Acceleration);
}

glm::vec3 NavMeshAgent::Velocity() const {
    return Live() ? _manager->Velocity(_id) : glm::vec3(0.0f);
}

void NavMeshAgent::SetVelocity(glm::vec3 velocity) {
    if (Live()) _manager->SetVelocity(_id, velocity);
}

glm::vec3 NavMeshAgent::DesiredVelocity() const {
    return Live() ? _manager->DesiredVelocity(_id) : glm::vec3(0.0f);
}
glm::vec3 NavMeshAgent::NextPosition() const {
    return Live() ? _manager->NextPosition(_id) : GetTransform().Position();
}

void NavMeshAgent::SetNextPosition(glm::vec3 position) {
    if (Live()) _manager->SetNextPosition(_id, position);
}

void NavMeshAgent::SetAreaCost(int area, float cost) {
    _filter.SetAreaCost(area, cost);
    if (Live()) _manager->SetFilter(_id, _filter);
}

void NavMeshAgent::SetAreaMask(std::uint32_t mask) {
    _filter.SetAreaMask(mask);
    if (Live()) _manager->SetFilter(_id, _filter);
}

void NavMeshAgent::SyncTransform(float deltaTime) {
    if (!Live() || !_manager->IsOnNavMesh(_id)) return;
    Transform& transform = GetTransform();
    if (_updatePosition) transform.SetPosition(_manager->NextPosition(_id));
    if (!_updateRotation) return;
    glm::vec3 heading = _manager->Velocity(_id);
    heading.y = 0.0f;
    // Compares the squared speed: below 0.1 units per second the object keeps its facing, as so
    // short a heading gives no steady direction.
    if (glm::dot(heading, heading) < 0.01f) return;
    // At 120 degrees per second and a step of 0.02 seconds, the turn is limited to 2.4 degrees.
    transform.SetRotation(
        RotateTowards(transform.Rotation(), LookRotation(heading), _params.AngularSpeed * deltaTime));
}

}  // namespace engine
