/*
 * Queries the baked street directly, without agents: area names, input the baker refuses, sampling
 * of points, and paths under masks and costs. The numbers rest on one layout: a block at x 5 to 15
 * and z 15 to 25, a road at x 20 to 26 with a crossing at its low z end, and pavement on both
 * sides. SamplePosition and CalculatePath return whether they found something and fill a hit or
 * path object, which the tests reuse from call to call.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshBaker.h"
#include "navigation/TestGeometry.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>

namespace {

using engine::NavAreaBit;
using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavPathStatus;

using navtest::StreetMesh;

// Length of the path over the road strip clear of the crossing (z 0..4, plus a cell of slack).
float LengthOnRoadBeyondCrossing(const NavMeshPath& path) {
    // Cuts each segment into 200 pieces and counts a piece by its midpoint. A straight segment at
    // z 34 from x 16 to x 30 is 14 m long with pieces of 0.07 m; about 86 of them lie on the road,
    // which gives 6 m. The result can be off by about a piece at each border.
    float length = 0.0f;
    // Starting at the second corner makes a path with no corner or one corner come out as 0.
    for (std::size_t i = 1; i < path.Corners.size(); ++i) {
        const glm::vec3 a = path.Corners[i - 1], b = path.Corners[i];
        constexpr int Steps = 200;
        for (int s = 0; s < Steps; ++s) {
            const glm::vec3 p = a + (b - a) * ((static_cast<float>(s) + 0.5f) / Steps);
            if (p.x > 20.0f && p.x < 26.0f && p.z > 5.0f) length += glm::length(b - a) / Steps;
        }
    }
    return length;
}

TEST(NavAreasTest, NamesMapToIndicesAfterNotWalkable) {
    const engine::NavAreas areas = navtest::StreetAreas();
    EXPECT_EQ(areas.NameToIndex("Not Walkable"), 0);
    EXPECT_EQ(areas.NameToIndex("Walkable"), 1);
    EXPECT_EQ(areas.NameToIndex("Crossing"), 3);
    EXPECT_EQ(areas.NameToIndex("Lava"), -1);
    EXPECT_EQ(areas.IndexToName(2), "Road");
    EXPECT_EQ(areas.AllExcept("Road"), engine::NavAllAreas & ~NavAreaBit(2));
    // An unknown name takes nothing out of the mask, so a misspelt area silently leaves the whole
    // mesh open.
    EXPECT_EQ(areas.AllExcept("Lava"), engine::NavAllAreas);
    EXPECT_THROW(engine::NavAreas({"A", "A"}), engine::ArgumentException);
    // The sixteen names are also equal, yet the range error is expected, so the number of names is
    // checked before duplicates.
    EXPECT_THROW(engine::NavAreas(std::vector<std::string>(16, "x")), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(areas.IndexToName(4), engine::ArgumentOutOfRangeException);
}

TEST(NavMeshGeometryTest, MalformedInputIsRefused) {
    // Each case spoils a good street in one way only: a vertex index past the end, an area past
    // the highest index of 15, and an index count that is not a multiple of three. The last has no
    // geometry at all.
    engine::NavMeshGeometry missingVertex = navtest::Street();
    missingVertex.Triangles[0] = 9999;
    engine::NavMeshGeometry badArea = navtest::Street();
    badArea.Areas[0] = 16;
    engine::NavMeshGeometry lonelyIndex = navtest::Street();
    lonelyIndex.Triangles.push_back(0);
    engine::NavMeshGeometry empty;
    for (const auto* geometry : {&missingVertex, &badArea, &lonelyIndex, &empty}) {
        EXPECT_THROW(engine::BakeNavMeshData(*geometry, {}), engine::ArgumentException);
    }
}

TEST(NavMeshBakeTest, OnlyNotWalkableGeometryHasNoMesh) {
    // Well-formed input that leaves nothing to walk on gives a different error from malformed
    // input, so callers can tell the two apart.
    engine::NavMeshGeometry g;
    navtest::AddFloor(g, 0, 0, 10, 10, engine::NavNotWalkableArea);
    EXPECT_THROW(engine::BakeNavMeshData(g, {}), engine::InvalidOperationException);
}

TEST(NavMeshQueryTest, PolygonsCarryTheAreaOfTheirSurface) {
    struct Case {
        glm::vec3 point;
        int area;
    };
    // At x 23 all points are in the middle of the road strip, and z alone decides: z 2 is on the
    // crossing, z 30 on the road.
    for (const Case& c : {Case{{10, 0, 5}, navtest::Walkable}, Case{{23, 0, 2}, navtest::Crossing},
                          Case{{23, 0, 30}, navtest::Road}, Case{{40, 0, 30}, navtest::Walkable}}) {
        NavMeshHit hit;
        ASSERT_TRUE(StreetMesh().SamplePosition(c.point, hit, 0.5f, engine::NavAllAreas)) << c.point.x;
        EXPECT_EQ(hit.Area, c.area) << c.point.x << "," << c.point.z;
        // A mask of only that area finds it too: flags follow areas.
        EXPECT_TRUE(StreetMesh().SamplePosition(c.point, hit, 0.5f, NavAreaBit(c.area)));
    }
}

TEST(NavMeshQueryTest, SamplingKeepsToTheRadiusTheMaskAndOutsideSolids) {
    NavMeshHit hit;
    // Inside the block: no mesh there, and its nearest edge is 5 m away.
    EXPECT_FALSE(StreetMesh().SamplePosition({10, 0, 20}, hit, 1.0f, engine::NavAllAreas));
    ASSERT_TRUE(StreetMesh().SamplePosition({10, 0, 20}, hit, 8.0f, engine::NavAllAreas));
    // The answer has to lie outside the block's footprint, so a spot on top of it would fail too.
    EXPECT_FALSE(hit.Position.x > 5.0f && hit.Position.x < 15.0f && hit.Position.z > 15.0f &&
                 hit.Position.z < 25.0f);
    EXPECT_LE(hit.Distance, 8.0f);
    // High above the pavement: a small radius must not reach down.
    EXPECT_FALSE(StreetMesh().SamplePosition({40, 12, 30}, hit, 1.0f, engine::NavAllAreas));
    EXPECT_TRUE(StreetMesh().SamplePosition({40, 12, 30}, hit, 12.5f, engine::NavAllAreas));
    // The distance includes height: straight down from y 12 it is about 12 m, which is why a
    // radius of 12.5 m is enough. The slack is for the mesh surface not lying exactly at 0.
    EXPECT_NEAR(hit.Distance, 12.0f, 0.3f);
    // On the road, but roads are masked out: the nearest pavement edge answers.
    ASSERT_TRUE(
        StreetMesh().SamplePosition({21, 0, 30}, hit, 5.0f, navtest::StreetAreas().AllExcept("Road")));
    EXPECT_EQ(hit.Area, navtest::Walkable);
    EXPECT_LT(hit.Position.x, 20.0f);
    // From x 23 both kerbs, at x 20 and x 26, are 3 m away, so a radius of 2 m finds no pavement.
    EXPECT_FALSE(
        StreetMesh().SamplePosition({23, 0, 30}, hit, 2.0f, navtest::StreetAreas().AllExcept("Road")));
}

TEST(NavMeshQueryTest, PathStatusIsCompletePartialOrInvalid) {
    NavMeshPath path;
    ASSERT_TRUE(StreetMesh().CalculatePath({10, 0, 35}, {40, 0, 35}, engine::NavAllAreas, path));
    EXPECT_EQ(path.Status, NavPathStatus::Complete);
    ASSERT_GE(path.Corners.size(), 2u);
    EXPECT_NEAR(path.Corners.back().x, 40.0f, 0.01f);

    // Without road and crossing the far pavement cannot be reached: the path stops at the kerb.
    const std::uint32_t pavementOnly = NavAreaBit(navtest::Walkable);
    // A partial path still returns true, so callers who need to arrive must look at Status and not
    // only at the result.
    ASSERT_TRUE(StreetMesh().CalculatePath({10, 0, 35}, {40, 0, 35}, pavementOnly, path));
    EXPECT_EQ(path.Status, NavPathStatus::Partial);
    EXPECT_LT(path.Corners.back().x, 20.0f);

    // The start is inside the block, off the mesh. The path object still holds the corners of the
    // last query, and a failed one must empty it so that nobody follows an old route.
    EXPECT_FALSE(StreetMesh().CalculatePath({10, 0, 20}, {40, 0, 35}, engine::NavAllAreas, path));
    EXPECT_EQ(path.Status, NavPathStatus::Invalid);
    EXPECT_TRUE(path.Corners.empty());
}

TEST(NavMeshQueryTest, PathsGoRoundSolidsAndRaisedRoadCostSendsThemToTheCrossing) {
    NavMeshPath path;
    // The straight line from (2, 10) to (12, 30) would pass through the block, for example at x 7,
    // z 20. Points along each segment are checked because corners outside the block do not prove
    // that the way between them is.
    ASSERT_TRUE(StreetMesh().CalculatePath({2, 0, 10}, {12, 0, 30}, engine::NavAllAreas, path));
    for (std::size_t i = 1; i < path.Corners.size(); ++i) {
        for (float t = 0.0f; t <= 1.0f; t += 0.02f) {
            const glm::vec3 p = path.Corners[i - 1] + (path.Corners[i] - path.Corners[i - 1]) * t;
            EXPECT_FALSE(p.x > 5.0f && p.x < 15.0f && p.z > 15.0f && p.z < 25.0f) << p.x << "," << p.z;
        }
    }

    engine::NavQueryFilter filter;
    ASSERT_TRUE(StreetMesh().CalculatePath({16, 0, 34}, {30, 0, 34}, filter, path));
    EXPECT_GT(LengthOnRoadBeyondCrossing(path), 5.0f);
    // At cost 1 the 6 m of road are the shortest way. At cost 20 they weigh 120, more than the
    // roughly 60 m from z 34 down to the crossing and back, so the path moves there.
    filter.SetAreaCost(navtest::Road, 20.0f);
    ASSERT_TRUE(StreetMesh().CalculatePath({16, 0, 34}, {30, 0, 34}, filter, path));
    EXPECT_EQ(path.Status, NavPathStatus::Complete);
    EXPECT_LT(LengthOnRoadBeyondCrossing(path), 0.5f);
}

TEST(NavQueryFilterTest, CostsBelowOneAndUnknownAreasAreRefused) {
    engine::NavQueryFilter filter;
    EXPECT_THROW(filter.SetAreaCost(1, 0.5f), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(filter.SetAreaCost(16, 2.0f), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(filter.SetAreaCost(-1, 2.0f), engine::ArgumentOutOfRangeException);
    // The lower limit itself is allowed: a cost of exactly 1 is accepted and read back.
    filter.SetAreaCost(1, 1.0f);
    EXPECT_EQ(filter.AreaCost(1), 1.0f);
}

}  // namespace
