#pragma once

#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace engine {
class World;
}

namespace game {

class Car;
class Character;
struct CityModel;
struct GameContent;

struct SceneTraffic {
    std::vector<Car*> cars;
    std::vector<Character*> drivers;
};

// The traffic of the game scene: a car at vehicle points that lie on a district's traffic ring,
// as many as the content asks for, nearest the start first but some way off it, apart from each
// other and from the cars already there, each with a driver standing at its door who gets in and
// drives the ring. The
// drivers' behaviours come from the traffic's distribution. Needs the districts and navigation.
SceneTraffic PlaceTraffic(engine::World& world, GameContent& content, const CityModel& city, glm::vec3 start,
                          std::span<Car* const> parked);

}  // namespace game
