#include "Plugins/App/Shared/GameLayers.h"

#include "Engine/Physics/Physics.h"

namespace game {

void RegisterGameLayers() {
    using engine::Physics;
    Physics::ResetLayers();
    Physics::SetLayerName(LayerIndex(GameLayer::Default), "Default");
    Physics::SetLayerName(LayerIndex(GameLayer::Ground), "Ground");
    Physics::SetLayerName(LayerIndex(GameLayer::Building), "Building");
    Physics::SetLayerName(LayerIndex(GameLayer::Character), "Character");
    Physics::SetLayerName(LayerIndex(GameLayer::Car), "Car");
    Physics::SetLayerName(LayerIndex(GameLayer::Projectile), "Projectile");
    Physics::SetLayerName(LayerIndex(GameLayer::Trigger), "Trigger");
    Physics::SetLayerName(LayerIndex(GameLayer::Pickup), "Pickup");
    Physics::SetLayerName(LayerIndex(GameLayer::DeadCharacter), "DeadCharacter");

    const int projectile = LayerIndex(GameLayer::Projectile);
    Physics::IgnoreLayerCollision(projectile, projectile);
    Physics::IgnoreLayerCollision(projectile, LayerIndex(GameLayer::Trigger));
    Physics::IgnoreLayerCollision(projectile, LayerIndex(GameLayer::Pickup));

    const int dead = LayerIndex(GameLayer::DeadCharacter);
    for (int other = 0; other < Physics::kLayerCount; ++other) {
        const bool staticWorld =
            other == LayerIndex(GameLayer::Ground) || other == LayerIndex(GameLayer::Building);
        Physics::IgnoreLayerCollision(dead, other, !staticWorld);
    }
}

}  // namespace game
