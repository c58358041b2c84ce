#pragma once

#include <glm/vec3.hpp>

namespace engine {
class World;
}

namespace game {

class DebugMissionStarter;
struct CityModel;
struct GameContent;

// The missions of the game scene: the activator and display manager, the pools their people come
// from, and each mission of the content at its mission point of the city (nearest the start
// first), with its spots on the walking mesh. A mission whose point the city does not have is a
// ContentError naming its file. Needs the player, the session counters, the districts and the
// navigation meshes in place. Returns the debug starter that stands in for the pickers.
DebugMissionStarter& PlaceMissions(engine::World& world, GameContent& content, const CityModel& city,
                                   glm::vec3 start);

}  // namespace game
