#pragma once

#include "Plugins/App/City/Generation/CityModel.h"

namespace engine {
class Camera;
class GameObject;
class World;
}  // namespace engine

namespace game {

// The city's static look as one object of the current scene ("City Visuals").
engine::GameObject& CreateCityVisuals(engine::World& world, const CityModel& city);

// A camera ("Main Camera") above the street nearest the player's start, looking along it.
engine::Camera& CreateCityCamera(engine::World& world, const CityModel& city);

}  // namespace game
