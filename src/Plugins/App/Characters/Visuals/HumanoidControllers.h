#pragma once

#include "Engine/Animation/AnimatorController.h"

#include <cstdint>
#include <string_view>

namespace game {

enum class HumanoidRole : std::int32_t { Player = 0, Pedestrian = 1, Gangster = 2, Police = 3 };

// The animator controller of each kind of person, built on first use and shared. All have the
// same parameters, states and events; they differ in how they move.
const engine::AnimatorController& HumanoidController(HumanoidRole role);

// "player", "pedestrian", "gangster" or "police"; null for any other name.
const engine::AnimatorController* HumanoidControllerNamed(std::string_view name);

}  // namespace game
