#pragma once

#include <string>

namespace game {

struct GameScene;

// The player's state as one JSON object: position, health, alive, equipped weapon with its clip
// and reserve, seat ("state": "outside", "entering", "seated" or "exiting"; while it has a seat,
// "driver" and the "car" by name), kills.
std::string DescribePlayer(const GameScene& scene);

}  // namespace game
