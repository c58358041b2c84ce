#pragma once

#include "Engine/Navigation/NavAgentType.h"
#include "Engine/Navigation/NavAreas.h"
#include "Engine/Navigation/NavMeshGeometry.h"
#include "Plugins/App/City/Generation/CityGeometry.h"

#include <vector>

namespace game {

// Area names of the city mesh; "Road" is the one the AI code asks for by name.
inline constexpr const char* WalkableAreaName = "Walkable";
inline constexpr const char* RoadAreaName = "Road";
inline constexpr const char* CrossingAreaName = "Crossing";
inline constexpr const char* ParkAreaName = "Park";

engine::NavAreas CityNavAreas();

// Pedestrians first: the order is the agent type id order.
std::vector<engine::NavAgentType> CityAgentTypes();

// Buildings become "Not Walkable" so the ground under them stays out of the mesh.
engine::NavMeshGeometry MakeCityNavMeshGeometry(const CityGeometry& geometry, const engine::NavAreas& areas);

}  // namespace game
