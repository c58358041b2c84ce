/*
 * Keeps the layer names in one table that serves both the lookup by name and the registration with
 * the physics engine, so the two cannot disagree. Registration also sets up which pairs of layers
 * ignore each other.
 */
#include "Plugins/App/Shared/GameLayers.h"

#include "Engine/Physics/Physics.h"

#include <string>
#include <utility>

namespace game {

namespace {

constexpr std::pair<GameLayer, std::string_view> kGameLayerNames[] = {
    {GameLayer::Default, "Default"},
    {GameLayer::Ground, "Ground"},
    {GameLayer::Building, "Building"},
    {GameLayer::Character, "Character"},
    {GameLayer::Car, "Car"},
    {GameLayer::Projectile, "Projectile"},
    {GameLayer::Trigger, "Trigger"},
    {GameLayer::Pickup, "Pickup"},
    {GameLayer::DeadCharacter, "DeadCharacter"},
    {GameLayer::CityDetail, "CityDetail"},
    {GameLayer::Skyline, "Skyline"},
};

}  // namespace

std::optional<GameLayer> GameLayerNamed(std::string_view name) {
    // The match is exact and case-sensitive; an unknown name gives an empty result.
    for (const auto& [layer, layerName] : kGameLayerNames)
        if (layerName == name) return layer;
    return std::nullopt;
}

void RegisterGameLayers() {
    using engine::Physics;
    // Comes first, so that the names and pairs below are set on a clean slate.
    Physics::ResetLayers();
    for (const auto& [layer, name] : kGameLayerNames)
        Physics::SetLayerName(LayerIndex(layer), std::string(name));

    const int projectile = LayerIndex(GameLayer::Projectile);
    Physics::IgnoreLayerCollision(projectile, projectile);
    Physics::IgnoreLayerCollision(projectile, LayerIndex(GameLayer::Trigger));
    Physics::IgnoreLayerCollision(projectile, LayerIndex(GameLayer::Pickup));

    const int dead = LayerIndex(GameLayer::DeadCharacter);
    // Goes through every layer slot, named or not. Ground (1) and Building (2) pass false and keep
    // colliding; Character (3) and DeadCharacter (8) itself pass true, so bodies ignore each other
    // too.
    for (int other = 0; other < Physics::kLayerCount; ++other) {
        const bool staticWorld =
            other == LayerIndex(GameLayer::Ground) || other == LayerIndex(GameLayer::Building);
        Physics::IgnoreLayerCollision(dead, other, !staticWorld);
    }
}

}  // namespace game
