#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Navigation/NavMeshBakeJob.h"

#include <vector>

namespace game {

// The city's baked navigation meshes as part of the scene: handed to the world's navigation system
// when created and taken back when destroyed, so the next scene starts from an empty system.
// Create it before anything that samples the meshes when created (walking areas).
class CityNavMeshes final : public engine::Component {
public:
    CityNavMeshes(std::vector<engine::NavMeshBakeResult> baked, int agentsPerType);

    int AgentTypeCount() const { return _agentTypeCount; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::NavMeshBakeResult> _baked;  // given away when created
    int _agentsPerType;
    int _agentTypeCount = 0;
};

}  // namespace game
