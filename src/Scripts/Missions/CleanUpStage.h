#pragma once

namespace game {

// When a mission tidies up: before a run spawns anything, and once it has ended.
enum class CleanUpStage { Start = 0, Finish = 1 };

}  // namespace game
