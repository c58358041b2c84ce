#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class NavMeshAgent;
class World;
}  // namespace engine

namespace game {

// Agent types by the names the navigation settings give them.
class Agents {
public:
    // The id of the first agent type of that name; an ArgumentException "Agent type <name> does
    // not exist." when there is none (or the world has no navigation).
    static int TypeNameToId(const engine::World& world, std::string_view agentTypeName);

    // The agent of the character above context: a validation error when there is none.
    static engine::NavMeshAgent& RequireAgent(const engine::Component* context);
};

// An agent type picked by name in designer data.
struct AgentType {
    std::string Name = "Humanoid";

    int GetId(const engine::World& world) const { return Agents::TypeNameToId(world, Name); }
    // The names the navigation knows, in its order.
    static std::vector<std::string> GetValues(const engine::World& world);
};

}  // namespace game
