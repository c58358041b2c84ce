/*
 * Looks up agent types by name and the navigation agent that belongs to a component's character,
 * turning a type name that cannot be resolved into an exception.
 */
#include "Plugins/App/AI/Movement/Agents.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavigationSystem.h"

namespace game {

int Agents::TypeNameToId(const engine::World& world, std::string_view agentTypeName) {
    const engine::NavigationSystem* navigation = engine::NavigationSystem::Find(world);
    // A world without navigation gives -1 and so fails like an unknown name.
    const int id = navigation != nullptr ? navigation->AgentTypeId(agentTypeName) : -1;
    if (id < 0)
        throw engine::ArgumentException("Agent type " + std::string(agentTypeName) + " does not exist.");
    return id;
}

engine::NavMeshAgent& Agents::RequireAgent(const engine::Component* context) {
    Character* character = nullptr;
    ValidationExtensions::RequireInParent(context, character);
    engine::NavMeshAgent* agent = nullptr;
    // Searched from the character down, not from context, so the agent may sit in another branch
    // of the hierarchy than the caller.
    ValidationExtensions::RequireInChildren(character, agent);
    return *agent;
}

std::vector<std::string> AgentType::GetValues(const engine::World& world) {
    std::vector<std::string> names;
    if (const engine::NavigationSystem* navigation = engine::NavigationSystem::Find(world)) {
        // Ids run from 0 without gaps, so a name's index in the result is its id.
        for (int id = 0; id < navigation->AgentTypeCount(); ++id)
            names.push_back(navigation->AgentType(id).Name);
    }
    return names;
}

}  // namespace game
