/*
 * Generates one small city, bakes its navigation meshes and hands the result to the tests as a
 * shared constant. The first call to Get() does the whole chain, from parameters to model,
 * geometry, bake and meshes; later calls return the same object. Tests that need a mesh to give
 * away make a new one from the stored bake results, leaving the shared meshes untouched.
 */
#pragma once

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshBakeJob.h"
#include "Plugins/App/City/CityNavigation.h"
#include "Plugins/App/City/Generation/CityGenerator.h"

#include <memory>

namespace citytest {

// Two by two blocks, two districts, no parks, dense points: small enough to bake in a blink.
struct SmallCity {
    game::CityModel Model;
    engine::NavAreas Areas = game::CityNavAreas();
    std::unique_ptr<engine::NavMesh> Humanoid;
    std::unique_ptr<engine::NavMesh> Car;
    // Holds one result per agent type, in bake order: index 0 is used for pedestrians and 1 for
    // cars.
    std::vector<engine::NavMeshBakeResult> Baked;

    // A fresh copy of the pedestrian mesh, for a world's navigation system to own.
    std::unique_ptr<engine::NavMesh> NewHumanoidMesh() const {
        return std::make_unique<engine::NavMesh>(Baked[0].Data, Baked[0].AgentType);
    }

    int Area(const char* name) const { return Areas.NameToIndex(name); }
};

inline game::CityParameters SmallCityParameters() {
    game::CityParameters p;
    p.BlocksX = 2;
    p.BlocksZ = 2;
    p.BlockSize = 40.0f;
    p.DistrictsX = 2;
    p.DistrictsZ = 1;
    p.ParkShare = 0.0f;
    p.PersonSpawnSpacing = 10.0f;
    p.VehicleSpawnSpacing = 15.0f;
    p.MissionPointsPerDistrict = 1;
    p.PickupsPerDistrict = 1;
    p.PoliceSpawnsPerDistrict = 2;
    return p;
}

inline const SmallCity& Get() {
    // A function-local static is initialised once per process, even with several threads calling.
    static const std::unique_ptr<SmallCity> city = [] {
        auto c = std::make_unique<SmallCity>();
        c->Model = game::GenerateCity(SmallCityParameters());
        engine::NavMeshBakeJob job(
            {game::MakeCityNavMeshGeometry(game::BuildCityGeometry(c->Model), c->Areas),
             game::CityAgentTypes(),
             {}});
        c->Baked = job.Wait();
        c->Humanoid = c->NewHumanoidMesh();
        c->Car = std::make_unique<engine::NavMesh>(c->Baked[1].Data, c->Baked[1].AgentType);
        return c;
    }();
    return *city;
}

}  // namespace citytest
