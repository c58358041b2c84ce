/*
 * The stages of a ride, numbered in the order in which it passes through them.
 */
#pragma once

#include <cstdint>

namespace game {

enum class PassengerState : std::int32_t { Outside = 0, Entering = 1, Inside = 2, Exiting = 3 };

}  // namespace game
