#pragma once

#include "Plugins/App/City/Generation/CityModel.h"
#include "Plugins/App/City/PhysicsOverlapQuery.h"

#include "Engine/Navigation/NavMeshBakeJob.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {
class PhysicsWorld;
class World;
}  // namespace engine

namespace game {

// The city the game scene stands in: generated from the content's parameters when made, its
// navigation meshes baking on worker threads while the main thread builds the rest of the scene,
// or read from the cache directory when an earlier run baked the same city.
// Making it touches no world, so a scene preparation may make it on a worker thread. Keep it
// until the scene's build has ended: the walking areas ask it for obstacles when created.
class GameCity {
public:
    // Agents each mesh makes room for, unless told otherwise.
    static constexpr int kAgentsPerType = 128;

    // A cache folder keeps the baked meshes between runs on the same city.
    GameCity(const std::filesystem::path& contentDir, const engine::PhysicsWorld& physics,
             std::optional<std::filesystem::path> navMeshCache = std::nullopt,
             int agentsPerType = kAgentsPerType);

    const CityModel& Model() const { return _model; }

    // Waits for the bake, then adds the meshes ("Navigation", CityNavMeshes), the districts with
    // their traffic rings and walking areas ("City") and the city's points ("City Points") to the
    // scene being built. Once only.
    void BuildNavigationAndDistricts(engine::World& world);

private:
    CityModel _model;
    int _agentsPerType;
    std::unique_ptr<engine::NavMeshBakeJob> _bake;
    PhysicsOverlapQuery _obstacles;
};

}  // namespace game
