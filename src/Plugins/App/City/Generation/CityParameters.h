#pragma once

#include <cstdint>

namespace game {

// Everything the city generator needs; the defaults make the shipped city.
// Distances in metres, heights in metres above the ground at 0.
struct CityParameters {
    std::uint64_t Seed = 20261222;
    int BlocksX = 5;
    int BlocksZ = 5;
    float BlockSize = 60.0f;    // kerb to kerb
    int LanesPerDirection = 1;  // roads are two-way
    float LaneWidth = 3.5f;
    float PavementWidth = 5.0f;  // kerb to building front
    float CrossingWidth = 3.0f;  // zebra strip at each end of a road segment
    float LotSize = 16.0f;       // wished edge of one building lot
    float AlleyWidth = 3.0f;
    float MinBuildingHeight = 8.0f;
    float MaxBuildingHeight = 40.0f;
    int BuildingColours = 8;
    float ParkShare = 0.15f;  // chance that a block is a park
    int DistrictsX = 2;
    int DistrictsZ = 2;
    float WaypointSpacing = 12.0f;
    float PersonSpawnSpacing = 25.0f;
    float PersonSpawnClearance = 2.4f;  // free radius around a person point
    float VehicleSpawnSpacing = 40.0f;
    int PoliceSpawnsPerDistrict = 4;
    int MissionPointsPerDistrict = 2;
    int PickupsPerDistrict = 3;

    float RoadWidth() const { return 2.0f * static_cast<float>(LanesPerDirection) * LaneWidth; }
    float Pitch() const { return BlockSize + RoadWidth(); }

    // Throws an out-of-range error naming the first field that cannot make a city.
    void Validate() const;
};

}  // namespace game
