#pragma once

#include <string>

namespace game {

struct GameScene;

// The player's state as one JSON object: position, health, alive, equipped weapon with its clip
// and reserve, kills.
std::string DescribePlayer(const GameScene& scene);

}  // namespace game
