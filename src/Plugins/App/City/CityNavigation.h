#pragma once

#include "Engine/Navigation/NavAgentType.h"
#include "Engine/Navigation/NavAreas.h"
#include "Engine/Navigation/NavMeshBakeJob.h"
#include "Engine/Navigation/NavMeshGeometry.h"
#include "Plugins/App/City/Generation/CityGeometry.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class NavigationSystem;
}

namespace game {

// Area names of the city mesh; "Road" is the one the AI code asks for by name.
inline constexpr const char* WalkableAreaName = "Walkable";
inline constexpr const char* RoadAreaName = "Road";
inline constexpr const char* CrossingAreaName = "Crossing";
inline constexpr const char* ParkAreaName = "Park";

engine::NavAreas CityNavAreas();

// Where a walker may be sent: everywhere but the road and the crossings, which stay walkable to
// cross but are no place to stop.
std::uint32_t DestinationAreaMask(const engine::NavAreas& areas);

// Pedestrians first: the order is the agent type id order.
std::vector<engine::NavAgentType> CityAgentTypes();

// Buildings become "Not Walkable" so the ground under them stays out of the mesh.
engine::NavMeshGeometry MakeCityNavMeshGeometry(const CityGeometry& geometry, const engine::NavAreas& areas);

// Bakes a mesh per agent type of the city on a worker thread, reusing the
// cached ones of an earlier run with the same city.
std::unique_ptr<engine::NavMeshBakeJob> StartCityNavMeshBake(
    const CityModel& city, std::optional<std::filesystem::path> cacheDirectory);
// Hands the baked meshes to the navigation system, in agent type order.
void AddCityNavMeshes(engine::NavigationSystem& navigation,
                      const std::vector<engine::NavMeshBakeResult>& baked, int agentsPerType);

}  // namespace game
