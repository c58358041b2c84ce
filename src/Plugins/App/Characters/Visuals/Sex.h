/*
 * Two-valued tag stored as a 32-bit integer, 0 or 1.
 */
#pragma once

#include <cstdint>

namespace game {

enum class Sex : std::int32_t { Male = 0, Female = 1 };

}  // namespace game
