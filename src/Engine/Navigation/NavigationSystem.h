#pragma once

#include "Engine/Core/Subsystem.h"
#include "Engine/Navigation/NavAgentManager.h"
#include "Engine/Navigation/NavAreas.h"
#include "Engine/Navigation/NavMesh.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class NavMeshAgent;
class World;

// The baked meshes of a world, one per agent type (the id is the order they
// were added in), each with its agent manager; moves the agents once a frame.
class NavigationSystem final : public ISubsystem {
public:
    NavigationSystem(World& world, NavAreas areas);
    ~NavigationSystem() override;
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    // The system of a world, or null when it has none.
    static NavigationSystem* Find(const World& world);

    std::string_view SubsystemName() const override { return "Navigation"; }
    void OnUpdate(float deltaTime) override;

    // Returns the agent type id.
    int AddMesh(std::unique_ptr<NavMesh> mesh, int agentCapacity);
    // Drops every mesh, as the scene that brought them goes; no agent may still be on one.
    void ClearMeshes();
    int AgentTypeCount() const { return static_cast<int>(_meshes.size()); }
    // -1 when no mesh was baked for that agent type.
    int AgentTypeId(std::string_view name) const;
    const NavAgentType& AgentType(int agentTypeId) const;
    NavMesh& Mesh(int agentTypeId) const;
    NavAgentManager& Agents(int agentTypeId) const;

    const NavAreas& Areas() const { return _areas; }
    int AreaNameToIndex(std::string_view name) const { return _areas.NameToIndex(name); }

    // Queries on the mesh of an agent type (the first one by default).
    bool SamplePosition(glm::vec3 point, NavMeshHit& hit, float maxDistance, std::uint32_t areaMask,
                        int agentTypeId = 0) const;
    bool CalculatePath(glm::vec3 source, glm::vec3 target, const NavQueryFilter& filter, NavMeshPath& path,
                       int agentTypeId = 0) const;

    // Path search iterations each agent type may spend per frame.
    int IterationsPerFrame() const { return _iterationsPerFrame; }
    void SetIterationsPerFrame(int iterations);

private:
    friend class NavMeshAgent;
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);

    struct Entry {
        std::unique_ptr<NavMesh> Mesh;
        std::unique_ptr<NavAgentManager> Agents;
    };

    World& _world;
    NavAreas _areas;
    std::vector<Entry> _meshes;
    std::vector<NavMeshAgent*> _components;  // enabled ones; reserved as meshes are added
    int _iterationsPerFrame = 100;
};

}  // namespace engine
