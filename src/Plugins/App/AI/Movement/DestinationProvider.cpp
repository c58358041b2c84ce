/*
 * Asks the providers found below it for a point and answers with the nearby mesh position, taking
 * the first candidate that can be sampled.
 */
#include "Plugins/App/AI/Movement/DestinationProvider.h"

#include "Plugins/App/AI/Movement/Agents.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavigationSystem.h"

namespace game {

void DestinationProvider::Awake() {
    _agent = &Agents::RequireAgent(this);
    // Gathered once: a provider attached later is not asked.
    GetGameObject().GetComponentsInChildren(_providers);
}

bool DestinationProvider::TryGetDestination(glm::vec3& destination) const {
    const engine::NavigationSystem* navigation = engine::NavigationSystem::Find(GetWorld());
    if (navigation != nullptr) {
        for (IConditionalDestinationProvider* provider : _providers) {
            glm::vec3 point{0.0f};
            if (!provider->TryGetDestination(point)) continue;
            engine::NavMeshHit hit;
            // A point too far from the mesh does not end the search; the next provider gets its
            // turn. The agent's own area mask and type limit the hit to ground it may walk.
            if (navigation->SamplePosition(point, hit, _maxSamplingDistance, _agent->AreaMask(),
                                           _agent->AgentTypeId())) {
                destination = hit.Position;
                return true;
            }
        }
    }
    destination = glm::vec3(0.0f);
    return false;
}

}  // namespace game
