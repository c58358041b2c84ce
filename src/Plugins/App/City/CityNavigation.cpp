/*
 * Turns the generated city into navigation meshes. The city's geometry is converted to flat arrays
 * with an area index for each surface, passed with the agent types to a bake job, and the finished
 * results are later added to the navigation system as meshes. The area names link the steps: the
 * conversion looks up indices by the same names that define the areas and that the destination
 * mask leaves out.
 */
#include "Plugins/App/City/CityNavigation.h"

#include "Engine/Navigation/NavigationSystem.h"

namespace game {

engine::NavAreas CityNavAreas() {
    return engine::NavAreas({WalkableAreaName, RoadAreaName, CrossingAreaName, ParkAreaName});
}

std::uint32_t DestinationAreaMask(const engine::NavAreas& areas) {
    // Each mask lacks one area's bit and the AND keeps only bits set in both, so road and crossing
    // both drop out.
    return areas.AllExcept(RoadAreaName) & areas.AllExcept(CrossingAreaName);
}

std::vector<engine::NavAgentType> CityAgentTypes() {
    engine::NavAgentType humanoid;  // the defaults are a person
    engine::NavAgentType car;
    car.Name = "Car";
    car.Radius = 1.0f;
    car.Height = 1.6f;
    car.MaxClimb = 0.3f;
    car.MaxSlope = 30.0f;
    car.CellSize = 0.5f;
    return {humanoid, car};
}

engine::NavMeshGeometry MakeCityNavMeshGeometry(const CityGeometry& geometry, const engine::NavAreas& areas) {
    const auto area = [&](CitySurface surface) -> std::uint8_t {
        switch (surface) {
            case CitySurface::Pavement:
                return static_cast<std::uint8_t>(areas.NameToIndex(WalkableAreaName));
            case CitySurface::Road:
                return static_cast<std::uint8_t>(areas.NameToIndex(RoadAreaName));
            case CitySurface::Crossing:
                return static_cast<std::uint8_t>(areas.NameToIndex(CrossingAreaName));
            case CitySurface::Park:
                return static_cast<std::uint8_t>(areas.NameToIndex(ParkAreaName));
            case CitySurface::Building:
                break;
        }
        // Buildings leave the switch by break and end up here.
        return engine::NavNotWalkableArea;
    };
    engine::NavMeshGeometry out;
    // Vertices is a flat list of x, y, z, so vertex i starts at 3 * i; the indices still count
    // whole vertices and are copied unchanged.
    out.Vertices.reserve(geometry.Vertices.size() * 3);
    for (const glm::vec3& v : geometry.Vertices) out.Vertices.insert(out.Vertices.end(), {v.x, v.y, v.z});
    out.Triangles.assign(geometry.Indices.begin(), geometry.Indices.end());
    out.Areas.reserve(geometry.Surfaces.size());
    for (CitySurface surface : geometry.Surfaces) out.Areas.push_back(area(surface));
    return out;
}

std::unique_ptr<engine::NavMeshBakeJob> StartCityNavMeshBake(
    const CityModel& city, std::optional<std::filesystem::path> cacheDirectory) {
    // The geometry is built here, before the job exists, so the job is handed finished arrays
    // rather than the city model.
    return std::make_unique<engine::NavMeshBakeJob>(
        engine::NavMeshBakeRequest{MakeCityNavMeshGeometry(BuildCityGeometry(city), CityNavAreas()),
                                   CityAgentTypes(), std::move(cacheDirectory)});
}

void AddCityNavMeshes(engine::NavigationSystem& navigation,
                      const std::vector<engine::NavMeshBakeResult>& baked, int agentsPerType) {
    for (const engine::NavMeshBakeResult& result : baked) {
        navigation.AddMesh(std::make_unique<engine::NavMesh>(result.Data, result.AgentType), agentsPerType);
    }
}

}  // namespace game
