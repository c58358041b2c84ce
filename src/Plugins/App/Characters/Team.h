/*
 * Lists the sides that decide who may attack whom.
 */
#pragma once

#include <cstdint>

namespace game {

enum class Team : std::int32_t { Ally = 0, Enemy = 1, None = 2, Vehicle = 3, Police = 4 };

}  // namespace game
