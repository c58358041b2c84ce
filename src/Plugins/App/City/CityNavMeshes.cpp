#include "Plugins/App/City/CityNavMeshes.h"

#include "Engine/Core/Errors.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Plugins/App/City/CityNavigation.h"

#include <utility>

namespace game {

CityNavMeshes::CityNavMeshes(std::vector<engine::NavMeshBakeResult> baked, int agentsPerType)
    : _baked(std::move(baked)), _agentsPerType(agentsPerType) {}

void CityNavMeshes::Awake() {
    engine::NavigationSystem* navigation = engine::NavigationSystem::Find(GetWorld());
    if (!navigation)
        throw engine::InvalidOperationException("The world has no navigation system for the city.");
    AddCityNavMeshes(*navigation, _baked, _agentsPerType);
    _agentTypeCount = static_cast<int>(_baked.size());
    _baked = {};  // the meshes keep their own copy
}

void CityNavMeshes::OnDestroy() {
    // Gone already when the world is torn down after its subsystems.
    if (engine::NavigationSystem* navigation = engine::NavigationSystem::Find(GetWorld()))
        navigation->ClearMeshes();
}

}  // namespace game
