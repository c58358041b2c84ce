#pragma once

#include "Plugins/App/City/Generation/CityModel.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// The city's static collision: one ground slab on the ground layer; a box per building, a
// capsule per lamp post and tree trunk and the quay's barrier round the edge on the building
// layer; under one "City Colliders" root.
engine::GameObject& BuildCityColliders(engine::World& world, const CityModel& city);

}  // namespace game
