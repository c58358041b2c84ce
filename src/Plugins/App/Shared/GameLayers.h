#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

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
    // Drawn only: the city's small fixtures and its far skyline, so each can have its own
    // draw distance.
    CityDetail = 9,
    Skyline = 10,
};

constexpr int LayerIndex(GameLayer layer) {
    return static_cast<int>(layer);
}
constexpr std::uint32_t LayerBit(GameLayer layer) {
    return 1u << static_cast<int>(layer);
}

// The game's layer of that name, whether or not the layers are registered yet.
std::optional<GameLayer> GameLayerNamed(std::string_view name);

// Names the layers and sets which pairs collide: projectiles pass through
// triggers and pickups, bodies of the dead only rest on the static world.
void RegisterGameLayers();

}  // namespace game
