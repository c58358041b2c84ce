#pragma once

namespace game::MissionUtils {

// Starts every goal text of the status line.
inline constexpr const char* GoalPrefix = "- ";

}  // namespace game::MissionUtils
