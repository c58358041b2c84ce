#pragma once

#include "Plugins/App/City/Generation/CityModel.h"
#include "Plugins/App/City/IOverlapQuery.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// Lays the districts out as scene objects under one "City" root:
//   City / <district> (District) / Traffic (TrafficSystem) / Waypoint 0..n
//                                / Walking / Walking Area (WalkingArea)
// The walking areas sample the world's navigation mesh as they are created,
// so the mesh must be in place first.
engine::GameObject& BuildCityDistricts(engine::World& world, const CityModel& city,
                                       const IOverlapQuery* obstacles);

}  // namespace game
