#pragma once

namespace engine {
class World;
}

namespace game {

// Debug overlay section standing in for the shop screens: the wallet, each upgrade with its level
// and next price, each skin with its price, and buttons that buy them and put skins on.
void DrawShop(engine::World& world);

}  // namespace game
