/*
 * Checks a parameter set field by field and throws at the first value that fails, so later checks
 * can lean on earlier ones. Lower bounds go through one template; upper bounds and limits between
 * two fields are written out below them. No value is corrected: a set passes as it stands or the
 * call throws.
 */
#include "Plugins/App/City/Generation/CityParameters.h"

#include "Engine/Core/Errors.h"

#include <string>

namespace game {

namespace {

// Both numbers share the type T, so a float field needs a minimum written like 2.0f; mixing int
// and float does not compile.
template <typename T>
void RequireAtLeast(const char* name, T value, T minimum) {
    if (value < minimum) {
        throw engine::ArgumentOutOfRangeException(name, "Must be at least " + std::to_string(minimum) + ".",
                                                  std::to_string(value));
    }
}

}  // namespace

void CityParameters::Validate() const {
    RequireAtLeast("BlocksX", BlocksX, 1);
    RequireAtLeast("BlocksZ", BlocksZ, 1);
    RequireAtLeast("LanesPerDirection", LanesPerDirection, 1);
    RequireAtLeast("LaneWidth", LaneWidth, 2.0f);
    RequireAtLeast("PavementWidth", PavementWidth, 1.0f);
    RequireAtLeast("CrossingWidth", CrossingWidth, 0.0f);
    RequireAtLeast("AlleyWidth", AlleyWidth, 1.0f);
    RequireAtLeast("LotSize", LotSize, 2.0f);
    RequireAtLeast("MinBuildingHeight", MinBuildingHeight, 2.0f);
    // MinBuildingHeight has already passed, so this also holds the maximum at 2 or more. Equal
    // heights are allowed.
    RequireAtLeast("MaxBuildingHeight", MaxBuildingHeight, MinBuildingHeight);
    RequireAtLeast("BuildingColours", BuildingColours, 1);
    RequireAtLeast("ParkShare", ParkShare, 0.0f);
    RequireAtLeast("DistrictsX", DistrictsX, 1);
    RequireAtLeast("DistrictsZ", DistrictsZ, 1);
    RequireAtLeast("WaypointSpacing", WaypointSpacing, 1.0f);
    RequireAtLeast("PersonSpawnSpacing", PersonSpawnSpacing, 1.0f);
    RequireAtLeast("PersonSpawnClearance", PersonSpawnClearance, 0.0f);
    RequireAtLeast("VehicleSpawnSpacing", VehicleSpawnSpacing, 1.0f);
    RequireAtLeast("PoliceSpawnsPerDistrict", PoliceSpawnsPerDistrict, 0);
    RequireAtLeast("MissionPointsPerDistrict", MissionPointsPerDistrict, 0);
    RequireAtLeast("PickupsPerDistrict", PickupsPerDistrict, 0);
    if (ParkShare > 1.0f) {
        throw engine::ArgumentOutOfRangeException("ParkShare", "Must be at most 1.",
                                                  std::to_string(ParkShare));
    }
    // Keeps at least one column of blocks for each column of districts.
    if (DistrictsX > BlocksX) {
        throw engine::ArgumentOutOfRangeException("DistrictsX", "Cannot exceed BlocksX.",
                                                  std::to_string(DistrictsX));
    }
    if (DistrictsZ > BlocksZ) {
        throw engine::ArgumentOutOfRangeException("DistrictsZ", "Cannot exceed BlocksZ.",
                                                  std::to_string(DistrictsZ));
    }
    // The pavement ring and the crossings at both ends must leave room inside a block.
    RequireAtLeast("BlockSize", BlockSize, 2.0f * PavementWidth + 2.0f);
    // Both BlockSize checks must hold, so the wider margin decides: with the defaults the pavement
    // asks for 2 * 5 + 2 = 12 and the crossings for 2 * 3 + 2 = 8.
    RequireAtLeast("BlockSize", BlockSize, 2.0f * CrossingWidth + 2.0f);
}

}  // namespace game
