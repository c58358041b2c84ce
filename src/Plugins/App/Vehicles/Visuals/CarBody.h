#pragma once

#include "Plugins/App/Vehicles/Visuals/CarBodyLook.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace game {

// A drawn car of the given kind: body, cabin glass, lights, wheels, hinged doors and swappable
// hood, bumpers, roof and boot, with CarBodyVisuals on the returned object. Faces +Z, wheels on
// the ground at y 0.
engine::GameObject& BuildCarBody(engine::World& world, engine::Transform* parent, const CarBodyLook& look);

}  // namespace game
