/*
 * Defines two separate hand enumerations with matching values, right 0 and left 1.
 */
#pragma once

#include <cstdint>

namespace game {

enum class Hand : std::int32_t { Right = 0, Left = 1 };

enum class PunchHand : std::int32_t { Right = 0, Left = 1 };

}  // namespace game
