/*
 * Generates the city's model and starts its navigation bake on construction, then puts both into a
 * world in one later call. The bake reads the model, so the model must be declared, and thus
 * built, first. The finished meshes go in ahead of the districts and points.
 */
#include "Plugins/App/Loader/GameCity.h"

#include "Plugins/App/City/CityBuilder.h"
#include "Plugins/App/City/CityNavMeshes.h"
#include "Plugins/App/City/CityNavigation.h"
#include "Plugins/App/City/CityPoints.h"
#include "Plugins/App/City/Generation/CityGenerator.h"
#include "Plugins/App/City/Generation/CityParametersLoader.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

namespace game {

GameCity::GameCity(const std::filesystem::path& contentDir, const engine::PhysicsWorld& physics,
                   std::optional<std::filesystem::path> navMeshCache, int agentsPerType)
    : _model(GenerateCity(LoadCityParameters(contentDir / "city.json"))),
      _agentsPerType(agentsPerType),
      _bake(StartCityNavMeshBake(_model, std::move(navMeshCache))),
      _obstacles(physics) {}

void GameCity::BuildNavigationAndDistricts(engine::World& world) {
    if (!_bake) throw engine::InvalidOperationException("The city is in the scene already.");
    // Moving the job out empties the member, so a second call throws above even if this one fails
    // halfway.
    std::unique_ptr<engine::NavMeshBakeJob> bake = std::move(_bake);
    world.CreateGameObject("Navigation").AddComponent<CityNavMeshes>(bake->Wait(), _agentsPerType);
    BuildCityDistricts(world, _model, &_obstacles);
    BuildCityPoints(world, _model);
}

}  // namespace game
