/*
 * Checks the baked pedestrian and car meshes of the shared small city against the city model they
 * were made from. The path tests ask a mesh for a route, cut it into short steps with Walk, and
 * look up the ground under those steps with SurfaceAt, so mesh and layout have to agree. Area
 * costs set on a query filter steer the choice of route without changing the mesh. The city comes
 * from citytest::Get() as a const reference, so the tests share it and don't depend on their
 * order.
 */
#include "city/SmallCity.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavPathStatus;
using game::CityPointKind;
using game::CitySurface;

// Calls visit for points every 10 cm along the path.
template <typename Visit>
void Walk(const NavMeshPath& path, Visit visit) {
    // A path with fewer than two corners gives no visits at all, so callers check the path status
    // separately.
    for (std::size_t i = 1; i < path.Corners.size(); ++i) {
        const glm::vec3 a = path.Corners[i - 1], b = path.Corners[i];
        // Rounding down makes steps slightly longer than 10 cm: a 0.25 m segment gets 2 steps of
        // 0.125 m. The minimum of one keeps the division below valid for very short segments.
        const int steps = std::max(1, static_cast<int>(glm::length(b - a) / 0.1f));
        // The segment's end is left out because the next segment starts there. The second argument
        // is the length a sample stands for, so adding these up gives the path length.
        for (int s = 0; s < steps; ++s)
            visit(a + (b - a) * (static_cast<float>(s) / static_cast<float>(steps)),
                  glm::length(b - a) / static_cast<float>(steps));
    }
}

// The first patch in list order wins where patches overlap, and a point on no patch at all counts
// as Building.
CitySurface SurfaceAt(const game::CityModel& city, glm::vec3 p) {
    for (const game::GroundPatch& g : city.Ground) {
        if (g.Area.Contains(p.x, p.z)) return g.Surface;
    }
    return CitySurface::Building;
}

std::vector<glm::vec3> PointsOf(const game::CityModel& city, CityPointKind kind) {
    std::vector<glm::vec3> points;
    for (const game::CityPoint& p : city.Points) {
        if (p.Kind == kind) points.push_back(p.Position);
    }
    return points;
}

TEST(CityNavigationTest, PedestrianPathsReachEveryPersonPointAndKeepOutOfBuildings) {
    const auto& city = citytest::Get();
    const std::vector<glm::vec3> points = PointsOf(city.Model, CityPointKind::Person);
    ASSERT_GT(points.size(), 10u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        NavMeshPath path;
        // Scatters the destinations in a repeatable way: point 0 goes to point 3, point 1 to point
        // 10, and so on, wrapping at the end.
        const glm::vec3 to = points[(i * 7 + 3) % points.size()];
        ASSERT_TRUE(city.Humanoid->CalculatePath(points[i], to, engine::NavAllAreas, path)) << i;
        EXPECT_EQ(path.Status, NavPathStatus::Complete) << i;
        Walk(path, [&](glm::vec3 p, float) {
            // A failed ASSERT here leaves only the lambda, so the walk carries on with the next
            // sample.
            ASSERT_NE(SurfaceAt(city.Model, p), CitySurface::Building) << p.x << "," << p.z;
        });
    }
}

TEST(CityNavigationTest, SamplingNeverLandsInsideABuilding) {
    const auto& city = citytest::Get();
    ASSERT_FALSE(city.Model.Buildings.empty());
    for (const game::CityBuilding& b : city.Model.Buildings) {
        const glm::vec3 centre = b.Footprint.Center();
        NavMeshHit hit;
        // A 1 m search must find nothing at the centre or at roof height, while the 20 m search
        // below must succeed and land outside the footprint.
        EXPECT_FALSE(city.Humanoid->SamplePosition(centre, hit, 1.0f, engine::NavAllAreas));
        EXPECT_FALSE(
            city.Humanoid->SamplePosition(centre + glm::vec3(0, b.Height, 0), hit, 1.0f, engine::NavAllAreas))
            << "roofs are not walkable";
        ASSERT_TRUE(city.Humanoid->SamplePosition(centre, hit, 20.0f, engine::NavAllAreas));
        EXPECT_GT(b.Footprint.DistanceSquared(hit.Position.x, hit.Position.z), 0.0f);
    }
}

TEST(CityNavigationTest, ExpensiveRoadsSendPedestriansOverTheCrossings) {
    const auto& city = citytest::Get();
    // Either side of the road between the two western blocks, half way along it.
    const game::CityRoad* road = nullptr;
    for (const game::CityRoad& r : city.Model.Roads) {
        // Picks a road that runs along x at z = 0 and starts on the negative side; the last match
        // is kept.
        if (r.Start.z == r.End.z && r.Start.z == 0.0f && r.Start.x < 0.0f) road = &r;
    }
    ASSERT_NE(road, nullptr);
    const glm::vec3 middle = (road->Start + road->End) * 0.5f;
    // Puts both ends 2 m beyond the road's edges: a road 8 m wide gives 6 m either side of its
    // middle.
    const float across = road->Width * 0.5f + 2.0f;
    const glm::vec3 from = middle - glm::vec3(0, 0, across), to = middle + glm::vec3(0, 0, across);

    const auto roadLength = [&](const engine::NavQueryFilter& filter) {
        NavMeshPath path;
        EXPECT_TRUE(city.Humanoid->CalculatePath(from, to, filter, path));
        EXPECT_EQ(path.Status, NavPathStatus::Complete);
        float length = 0.0f;
        // The string-pulled path hugs the edge of the zebra polygon, which cell rounding puts
        // a little either side of the painted line: only road clear of the crossings counts.
        Walk(path, [&](glm::vec3 p, float step) {
            const bool nearCrossing =
                std::any_of(city.Model.Ground.begin(), city.Model.Ground.end(), [&](const auto& g) {
                    return g.Surface == CitySurface::Crossing &&
                           g.Area.DistanceSquared(p.x, p.z) < 0.5f * 0.5f;
                });
            if (SurfaceAt(city.Model, p) == CitySurface::Road && !nearCrossing) length += step;
        });
        return length;
    };
    engine::NavQueryFilter direct;
    // With default costs the path cuts straight across, so nearly the full width counts as road;
    // the factor 0.8 leaves slack for sampling. At road cost 10 the detour over a crossing has to
    // win.
    EXPECT_GT(roadLength(direct), road->Width * 0.8f);
    engine::NavQueryFilter careful;
    careful.SetAreaCost(city.Area(game::RoadAreaName), 10.0f);
    EXPECT_LT(roadLength(careful), 0.5f);
}

TEST(CityNavigationTest, CarsFollowTheRoadsAndDriveEveryTrafficRing) {
    const auto& city = citytest::Get();
    engine::NavQueryFilter roadsFirst;
    roadsFirst.SetAreaCost(city.Area(game::WalkableAreaName), 100.0f);
    roadsFirst.SetAreaCost(city.Area(game::ParkAreaName), 100.0f);
    const std::vector<glm::vec3> lanes = PointsOf(city.Model, CityPointKind::Vehicle);
    ASSERT_GT(lanes.size(), 4u);
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        NavMeshPath path;
        ASSERT_TRUE(city.Car->CalculatePath(lanes[i], lanes[(i * 5 + 2) % lanes.size()], roadsFirst, path));
        EXPECT_EQ(path.Status, NavPathStatus::Complete);
        float offRoad = 0.0f;
        Walk(path, [&](glm::vec3 p, float step) {
            const CitySurface s = SurfaceAt(city.Model, p);
            // Crossings belong to the carriageway for cars, so only other surfaces add to the
            // off-road length.
            if (s != CitySurface::Road && s != CitySurface::Crossing) offRoad += step;
        });
        EXPECT_LT(offRoad, 1.0f) << i;
    }
    for (const game::CityDistrict& district : city.Model.Districts) {
        const auto& ring = district.TrafficRing;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            // The modulo closes the ring, so the leg from the last waypoint back to the first is
            // tested too.
            const glm::vec3 a = ring[i], b = ring[(i + 1) % ring.size()];
            NavMeshPath path;
            ASSERT_TRUE(city.Car->CalculatePath(a, b, roadsFirst, path)) << district.Name << " " << i;
            ASSERT_EQ(path.Status, NavPathStatus::Complete) << district.Name << " " << i;
            float length = 0.0f;
            Walk(path, [&](glm::vec3, float step) { length += step; });
            // A 30 m leg may take up to 47 m, which allows for corners but not for a long detour;
            // the fixed 2 m gives short legs some room.
            EXPECT_LT(length, glm::length(b - a) * 1.5f + 2.0f) << district.Name << " " << i;
        }
    }
}

}  // namespace
