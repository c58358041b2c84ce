#pragma once

#include <cstdint>

namespace game {

// The game's physics and render layers. Masks in designer data name them.
enum class GameLayer : std::int32_t {
    Default = 0,
    Ground = 1,
    Building = 2,
    Character = 3,
    Car = 4,
    Projectile = 5,
    Trigger = 6,
    Pickup = 7,
    DeadCharacter = 8,
};

constexpr int LayerIndex(GameLayer layer) {
    return static_cast<int>(layer);
}
constexpr std::uint32_t LayerBit(GameLayer layer) {
    return 1u << static_cast<int>(layer);
}

// Names the layers and sets which pairs collide: projectiles pass through
// triggers and pickups, bodies of the dead only rest on the static world.
void RegisterGameLayers();

}  // namespace game
