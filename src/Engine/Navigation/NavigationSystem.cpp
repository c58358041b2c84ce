/*
 * Ties a world to its baked meshes and to the agents on them. A main-thread list maps worlds to
 * systems, and the constructor and destructor keep it current. Each mesh is paired with a manager,
 * and its position in the vector is the agent type id that the queries take. Every frame the
 * managers advance first, and then the registered components sync their transforms.
 */
#include "Engine/Navigation/NavigationSystem.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMeshAgent.h"

#include <algorithm>
#include <string>
#include <utility>

namespace engine {

namespace {

// Main thread only, like the worlds themselves.
std::vector<std::pair<const World*, NavigationSystem*>>& Systems() {
    static std::vector<std::pair<const World*, NavigationSystem*>> systems;
    return systems;
}

}  // namespace

NavigationSystem::NavigationSystem(World& world, NavAreas areas) : _world(world), _areas(std::move(areas)) {
    // Checked before anything is registered, since a throwing constructor never reaches the
    // destructor that would undo it.
    if (Find(world)) throw InvalidOperationException("The world already has a navigation system.");
    Systems().emplace_back(&world, this);
    world.AddSubsystem(*this);
}

NavigationSystem::~NavigationSystem() {
    // Agents still enabled outlive us (the world tears down later): cut them loose.
    for (NavMeshAgent* agent : _components) {
        // These raw pointers would dangle once this object and its managers are gone.
        agent->_system = nullptr;
        agent->_manager = nullptr;
    }
    _world.RemoveSubsystem(*this);
    std::erase_if(Systems(), [this](const auto& entry) { return entry.second == this; });
}

NavigationSystem* NavigationSystem::Find(const World& world) {
    for (const auto& [owner, system] : Systems()) {
        if (owner == &world) return system;
    }
    return nullptr;
}

int NavigationSystem::AddMesh(std::unique_ptr<NavMesh> mesh, int agentCapacity) {
    if (!mesh) throw ArgumentNullException("mesh");
    // Names must be unique because AgentTypeId returns the first match, so a second mesh of that
    // name could not be found by it.
    if (AgentTypeId(mesh->AgentType().Name) >= 0) {
        throw ArgumentException("Agent type " + mesh->AgentType().Name + " already has a mesh.", "mesh");
    }
    // The manager is built on the mesh object itself; the unique_ptr keeps that address fixed
    // while the vector grows.
    auto agents = std::make_unique<NavAgentManager>(*mesh, agentCapacity);
    agents->SetIterationsPerFrame(_iterationsPerFrame);
    _meshes.push_back({std::move(mesh), std::move(agents)});
    std::size_t capacity = 0;
    // Reserves for all managers together: capacities of 100 and 50 give 150, so registering up to
    // that many agents does not reallocate.
    for (const Entry& entry : _meshes) capacity += static_cast<std::size_t>(entry.Agents->Capacity());
    _components.reserve(capacity);
    return static_cast<int>(_meshes.size()) - 1;
}

void NavigationSystem::ClearMeshes() {
    // Clearing destroys the managers too, so registered agents would be left pointing at freed
    // ones. Ids start again from 0 afterwards.
    if (!_components.empty())
        throw InvalidOperationException("Agents are still on the navigation meshes: disable them first.");
    _meshes.clear();
}

int NavigationSystem::AgentTypeId(std::string_view name) const {
    for (std::size_t i = 0; i < _meshes.size(); ++i) {
        if (_meshes[i].Mesh->AgentType().Name == name) return static_cast<int>(i);
    }
    return -1;
}

const NavAgentType& NavigationSystem::AgentType(int agentTypeId) const {
    return Mesh(agentTypeId).AgentType();
}

NavMesh& NavigationSystem::Mesh(int agentTypeId) const {
    if (agentTypeId < 0 || agentTypeId >= AgentTypeCount()) {
        throw ArgumentOutOfRangeException("agentTypeId", "No mesh was baked for this agent type.",
                                          std::to_string(agentTypeId));
    }
    return *_meshes[static_cast<std::size_t>(agentTypeId)].Mesh;
}

NavAgentManager& NavigationSystem::Agents(int agentTypeId) const {
    // Called only for its range check, which throws on an unknown id before the vector is indexed.
    Mesh(agentTypeId);
    return *_meshes[static_cast<std::size_t>(agentTypeId)].Agents;
}

bool NavigationSystem::SamplePosition(glm::vec3 point, NavMeshHit& hit, float maxDistance,
                                      std::uint32_t areaMask, int agentTypeId) const {
    return Mesh(agentTypeId).SamplePosition(point, hit, maxDistance, areaMask);
}

bool NavigationSystem::CalculatePath(glm::vec3 source, glm::vec3 target, const NavQueryFilter& filter,
                                     NavMeshPath& path, int agentTypeId) const {
    return Mesh(agentTypeId).CalculatePath(source, target, filter, path);
}

void NavigationSystem::SetIterationsPerFrame(int iterations) {
    // The value is stored after the loop, so if a manager throws, later meshes still start with
    // the old budget.
    for (Entry& entry : _meshes) entry.Agents->SetIterationsPerFrame(iterations);
    _iterationsPerFrame = iterations;
}

void NavigationSystem::OnUpdate(float deltaTime) {
    for (Entry& entry : _meshes) entry.Agents->Update(deltaTime);
    // Runs after every manager has updated, so components see this frame's result. Registering or
    // unregistering an agent inside this loop would change the vector being walked.
    for (NavMeshAgent* agent : _components) agent->SyncTransform(deltaTime);
}

void NavigationSystem::Register(NavMeshAgent& agent) {
    _components.push_back(&agent);
}

void NavigationSystem::Unregister(NavMeshAgent& agent) {
    const auto found = std::find(_components.begin(), _components.end(), &agent);
    // An agent that is not in the list is ignored. Otherwise the last entry fills the gap, which
    // avoids shifting but changes the order: removing A from A, B, C leaves C, B.
    if (found == _components.end()) return;
    *found = _components.back();
    _components.pop_back();
}

}  // namespace engine
