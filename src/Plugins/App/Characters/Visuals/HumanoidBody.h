#pragma once

#include "Plugins/App/Characters/Visuals/HumanoidControllers.h"

#include <span>

namespace engine {
class Animator;
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace game {

class AppearanceConfig;

// The animated body of a person: an object with the humanoid skeleton, an animator playing the
// role's controller, a footstep notice and an appearance selector, and one body variant per
// appearance (the first shown, the others inactive), each marked with its Appearance.
engine::GameObject& BuildHumanoidBody(engine::World& world, engine::Transform* parent, HumanoidRole role,
                                      std::span<const AppearanceConfig* const> appearances);

// One more body variant on an existing body's skeleton.
engine::GameObject& BuildBodyVariant(engine::World& world, engine::Animator& animator,
                                     const AppearanceConfig& appearance, bool active);

}  // namespace game
