#pragma once

#include "Plugins/App/PickUps/PickupsSettings.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class PickupSpawnPoint;
class PickupTrigger;

// Lays the pickups out in the world, drawn with our own shapes: a white box with a red cross for
// a medkit, an olive crate with a yellow band for a gun, each on a glowing pad, and a ring on the
// ground at every spot so a player sees where to walk.
class PickupPlacement {
public:
    struct Placed {
        // In the order of the city's pickup points.
        std::vector<PickupSpawnPoint*> spots;
        std::vector<PickupTrigger*> standalone;
    };

    // A spot hiding one pickup per weighted gun and the configured medkits.
    static PickupSpawnPoint& BuildSpot(engine::World& world, const PickupsSettings& settings,
                                       glm::vec3 position);
    // A pickup lying in the open that comes back after the settings' cooldown.
    static PickupTrigger& BuildStandalone(engine::World& world, const PickupsSettings& settings,
                                          const PickupsSettings::StandalonePickup& pickup,
                                          glm::vec3 position);
    // Every pickup point of the city: a standalone pickup at every standaloneEvery-th, a spot at
    // the others.
    static Placed AtPickupPoints(engine::World& world, const PickupsSettings& settings);
};

}  // namespace game
