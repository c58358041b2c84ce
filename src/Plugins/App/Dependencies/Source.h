#pragma once

#include <cstdint>

namespace game {

// Where a dependency is looked up.
enum class Source : std::int32_t { Local = 0, FromParents = 1, FromChildren = 2, Global = 3 };

}  // namespace game
