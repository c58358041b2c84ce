#include "Plugins/App/City/Generation/CityParametersLoader.h"

#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/ContentReader.h"
#include "Engine/Core/Errors.h"

namespace game {

CityParameters ReadCityParameters(engine::ContentReader& r) {
    const CityParameters d;
    CityParameters p;
    p.Seed = static_cast<std::uint64_t>(
        r.Int64("Seed", static_cast<std::int64_t>(d.Seed), engine::Limits::AtLeast(0)));
    p.BlocksX = r.Int("BlocksX", d.BlocksX);
    p.BlocksZ = r.Int("BlocksZ", d.BlocksZ);
    p.BlockSize = r.Float("BlockSize", d.BlockSize);
    p.LanesPerDirection = r.Int("LanesPerDirection", d.LanesPerDirection);
    p.LaneWidth = r.Float("LaneWidth", d.LaneWidth);
    p.PavementWidth = r.Float("PavementWidth", d.PavementWidth);
    p.CrossingWidth = r.Float("CrossingWidth", d.CrossingWidth);
    p.LotSize = r.Float("LotSize", d.LotSize);
    p.AlleyWidth = r.Float("AlleyWidth", d.AlleyWidth);
    p.MinBuildingHeight = r.Float("MinBuildingHeight", d.MinBuildingHeight);
    p.MaxBuildingHeight = r.Float("MaxBuildingHeight", d.MaxBuildingHeight);
    p.BuildingColours = r.Int("BuildingColours", d.BuildingColours);
    p.ParkShare = r.Float("ParkShare", d.ParkShare);
    p.DistrictsX = r.Int("DistrictsX", d.DistrictsX);
    p.DistrictsZ = r.Int("DistrictsZ", d.DistrictsZ);
    p.WaypointSpacing = r.Float("WaypointSpacing", d.WaypointSpacing);
    p.PersonSpawnSpacing = r.Float("PersonSpawnSpacing", d.PersonSpawnSpacing);
    p.PersonSpawnClearance = r.Float("PersonSpawnClearance", d.PersonSpawnClearance);
    p.VehicleSpawnSpacing = r.Float("VehicleSpawnSpacing", d.VehicleSpawnSpacing);
    p.PoliceSpawnsPerDistrict = r.Int("PoliceSpawnsPerDistrict", d.PoliceSpawnsPerDistrict);
    p.MissionPointsPerDistrict = r.Int("MissionPointsPerDistrict", d.MissionPointsPerDistrict);
    p.PickupsPerDistrict = r.Int("PickupsPerDistrict", d.PickupsPerDistrict);
    try {
        p.Validate();
    } catch (const engine::ArgumentException& e) {
        r.Fail(e.ParamName(), e.Message());
    }
    return p;
}

CityParameters ParseCityParameters(std::string_view json, std::string displayName) {
    return engine::ContentDocument::Parse(json, std::move(displayName)).Read(ReadCityParameters);
}

CityParameters LoadCityParameters(const std::filesystem::path& file) {
    return engine::ContentDocument::Load(file, file.string()).Read(ReadCityParameters);
}

}  // namespace game
