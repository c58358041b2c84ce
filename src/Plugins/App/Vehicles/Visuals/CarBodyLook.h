/*
 * Holds the choice of car to draw and its paint; by default a red sedan.
 */
#pragma once

#include "Engine/Rendering/Color.h"

#include <cstdint>

namespace game {

enum class CarBodyKind : std::int32_t { Sedan = 0, PoliceCar = 1, Van = 2, Pickup = 3 };

struct CarBodyLook {
    CarBodyKind kind = CarBodyKind::Sedan;
    engine::Color paint = engine::Color::FromBytes(180, 40, 40);
};

}  // namespace game
