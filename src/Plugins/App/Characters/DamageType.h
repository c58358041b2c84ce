#pragma once

#include <cstdint>

namespace game {

// Single bits, so listeners can test for several kinds at once.
enum class DamageType : std::int32_t {
    None = 0,
    Gun = 2,
    Melee = 4,
    Explosion = 8,
    Car = 16,
    GunPotential = 32,
};

constexpr DamageType operator|(DamageType a, DamageType b) {
    return static_cast<DamageType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr DamageType operator&(DamageType a, DamageType b) {
    return static_cast<DamageType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// True when value has any of the bits of kinds.
constexpr bool HasAny(DamageType value, DamageType kinds) {
    return (value & kinds) != DamageType::None;
}

}  // namespace game
