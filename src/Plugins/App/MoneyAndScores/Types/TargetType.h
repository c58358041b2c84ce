#pragma once

#include <cstdint>

namespace game {

// What was destroyed, as rewards are keyed.
enum class TargetType : std::int32_t { Citizen = 0, Policeman = 1, Vehicle = 2 };

}  // namespace game
