#pragma once

#include <cstdint>

namespace game {

// Single bits (there is no 1).
enum class DamageType : std::int32_t {
    None = 0,
    Gun = 2,
    Melee = 4,
    Explosion = 8,
    Car = 16,
    GunPotential = 32,
};

}  // namespace game
