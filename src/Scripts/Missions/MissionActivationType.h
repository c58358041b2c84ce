#pragma once

namespace game {

// What started the running mission: the screens offer a cancel only for a plain Mission.
enum class MissionActivationType { Mission = 0, MissionNotCancellable = 1, Tutorial = 2 };

}  // namespace game
