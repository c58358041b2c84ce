#pragma once

#include <cstdint>

namespace game {

// How a car's damage shows: a badly damaged car smokes, a broken one burns.
enum class CarDamageLevel : std::int32_t { Intact = 0, Smoking = 1, Burning = 2 };

// Smoke from `smokeBelow` of the full health down; fire once the car has stopped working.
CarDamageLevel CarDamageLevelOf(bool working, float health, float maxHealth, float smokeBelow = 0.35f);

}  // namespace game
