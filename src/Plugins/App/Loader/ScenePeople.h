#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string>

#include <vector>

namespace engine {
class World;
}

namespace game {

class BehaviourDistribution;
class Character;
class District;
struct CityModel;
struct GameContent;

// The id of the walkers' agent type ("Humanoid") among the city's agent types.
int WalkerAgentTypeId();

// The people of the game scene: at the city's person points nearest the start, as many as the
// behaviour content asks for, each drawing a behaviour from its district's distribution and
// wandering that district's walking area. Their looks are the pedestrians' and the gangsters';
// they carry fists and a pistol, which only the armed behaviours draw. Needs the districts and
// navigation meshes in place.
std::vector<Character*> PlacePeopleAtPersonPoints(engine::World& world, GameContent& content,
                                                  const CityModel& city, glm::vec3 start);

// One such person at a place, with a behaviour drawn from the distribution, given the district
// (none: he keeps what his parts found by themselves).
Character& PlacePersonWithBehaviour(engine::World& world, GameContent& content, District* district,
                                    const BehaviourDistribution& distribution, glm::vec3 position,
                                    glm::quat rotation, const std::string& name);

}  // namespace game
