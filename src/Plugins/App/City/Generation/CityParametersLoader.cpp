/*
 * Reads city parameters from JSON text or from a file, both through the same field-by-field
 * reader. Each field has a fallback and a range of its own, which bound it without regard to the
 * others. Validate then checks the rules that span several fields, and its exception becomes a
 * content failure on the field it names.
 */
#include "Plugins/App/City/Generation/CityParametersLoader.h"

#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/ContentReader.h"
#include "Engine/Core/Errors.h"

namespace game {

// The generator's work and memory grow with the square of these: the upper ends keep a city
// within what a machine holds (20 x 20 blocks of 200 m, lots of 8 m at the least).
CityParameters ReadCityParameters(engine::ContentReader& r) {
    // An untouched set supplies the fallbacks, so default values are kept in the struct alone.
    const CityParameters d;
    CityParameters p;
    // The reader works in signed 64-bit numbers, hence the casts both ways. The limit of 0 stops a
    // negative number from turning into a huge unsigned seed.
    p.Seed = static_cast<std::uint64_t>(
        r.Int64("Seed", static_cast<std::int64_t>(d.Seed), engine::Limits::AtLeast(0)));
    p.BlocksX = r.Int("BlocksX", d.BlocksX, engine::Limits::Between(1, 20));
    p.BlocksZ = r.Int("BlocksZ", d.BlocksZ, engine::Limits::Between(1, 20));
    p.BlockSize = r.Float("BlockSize", d.BlockSize, engine::Limits::Between(10, 200));
    p.LanesPerDirection = r.Int("LanesPerDirection", d.LanesPerDirection, engine::Limits::Between(1, 4));
    p.LaneWidth = r.Float("LaneWidth", d.LaneWidth, engine::Limits::Between(2, 6));
    p.PavementWidth = r.Float("PavementWidth", d.PavementWidth, engine::Limits::Between(1, 20));
    p.CrossingWidth = r.Float("CrossingWidth", d.CrossingWidth, engine::Limits::Between(0, 20));
    // The floor of 8 is stricter than the 2 that Validate accepts, because the number of lots in a
    // block grows as they shrink.
    p.LotSize = r.Float("LotSize", d.LotSize, engine::Limits::Between(8, 200));
    p.AlleyWidth = r.Float("AlleyWidth", d.AlleyWidth, engine::Limits::Between(1, 20));
    p.MinBuildingHeight = r.Float("MinBuildingHeight", d.MinBuildingHeight, engine::Limits::Between(2, 500));
    // A minimum of 50 with a maximum of 20 passes both ranges; Validate is what rejects the pair.
    p.MaxBuildingHeight = r.Float("MaxBuildingHeight", d.MaxBuildingHeight, engine::Limits::Between(2, 500));
    p.BuildingColours = r.Int("BuildingColours", d.BuildingColours, engine::Limits::Between(1, 64));
    p.ParkShare = r.Float("ParkShare", d.ParkShare, engine::Limits::Between(0, 1));
    // The range alone would let 20 districts through with 5 blocks; that too is left to Validate.
    p.DistrictsX = r.Int("DistrictsX", d.DistrictsX, engine::Limits::Between(1, 20));
    p.DistrictsZ = r.Int("DistrictsZ", d.DistrictsZ, engine::Limits::Between(1, 20));
    p.WaypointSpacing = r.Float("WaypointSpacing", d.WaypointSpacing, engine::Limits::Between(2, 500));
    p.PersonSpawnSpacing =
        r.Float("PersonSpawnSpacing", d.PersonSpawnSpacing, engine::Limits::Between(2, 500));
    p.PersonSpawnClearance =
        r.Float("PersonSpawnClearance", d.PersonSpawnClearance, engine::Limits::Between(0, 20));
    p.VehicleSpawnSpacing =
        r.Float("VehicleSpawnSpacing", d.VehicleSpawnSpacing, engine::Limits::Between(2, 500));
    p.PoliceSpawnsPerDistrict =
        r.Int("PoliceSpawnsPerDistrict", d.PoliceSpawnsPerDistrict, engine::Limits::Between(0, 100));
    p.MissionPointsPerDistrict =
        r.Int("MissionPointsPerDistrict", d.MissionPointsPerDistrict, engine::Limits::Between(0, 100));
    p.PickupsPerDistrict = r.Int("PickupsPerDistrict", d.PickupsPerDistrict, engine::Limits::Between(0, 100));
    // Has to come after the last field is read, since the checks compare fields with each other.
    // Validate uses the same names as the reads above, so the failure points at a field the
    // content's author can find.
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
    // The path doubles as the document's display name.
    return engine::ContentDocument::Load(file, file.string()).Read(ReadCityParameters);
}

}  // namespace game
