/*
 * Bakes the street for two agent types on a worker and checks progress, results, the cache on disk
 * and errors. A job starts when it is constructed; Wait then hands over one result per agent type,
 * in the order of the request, or throws what the bake threw. Each test has a cache folder of its
 * own, so a result marked FromCache was stored by a job of the same test.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshBakeJob.h"
#include "Engine/Navigation/NavMeshBaker.h"
#include "Engine/Navigation/NavMeshCache.h"
#include "navigation/TestGeometry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class NavMeshBakeJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the running test so that tests run side by side do not share a cache. It is
        // cleared first as well, since files left by an aborted run would turn the expected misses
        // into hits.
        _directory =
            fs::temp_directory_path() /
            ("navmesh-cache-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(_directory);
    }
    void TearDown() override { fs::remove_all(_directory); }

    // Builds equal input on each call, so two requests have the same hashes and the second can be
    // served from the cache.
    engine::NavMeshBakeRequest Request() const {
        engine::NavAgentType car;
        car.Name = "Car";
        car.Radius = 1.0f;
        car.CellSize = 0.5f;
        return {navtest::Street(), {engine::NavAgentType{}, car}, _directory};
    }

    fs::path _directory;
};

TEST_F(NavMeshBakeJobTest, BakesEveryAgentTypeOnAWorkerAndReportsProgress) {
    engine::NavMeshBakeJob job(Request());
    float last = 0.0f;
    bool monotonic = true;
    // Progress is polled while the worker runs. It may repeat a value but must not fall back.
    while (!job.IsDone()) {
        const float progress = job.Progress();
        monotonic = monotonic && progress >= last;
        last = progress;
    }
    EXPECT_TRUE(monotonic);
    EXPECT_EQ(job.Progress(), 1.0f);
    const auto results = job.Wait();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].AgentType.Name, "Humanoid");
    EXPECT_EQ(results[1].AgentType.Name, "Car");
    // The wider agent keeps further from the block.
    const engine::NavMesh humanoid(results[0].Data, results[0].AgentType);
    const engine::NavMesh car(results[1].Data, results[1].AgentType);
    // The point at x 4.4 is 0.6 m from the block's face at x 5. The car, with a radius of 1 m, has
    // mesh only up to about x 4, which is 0.4 m away and beyond the 0.3 m search.
    engine::NavMeshHit hit;
    EXPECT_TRUE(humanoid.SamplePosition({4.4f, 0, 20}, hit, 0.3f, engine::NavAllAreas));
    EXPECT_FALSE(car.SamplePosition({4.4f, 0, 20}, hit, 0.3f, engine::NavAllAreas));
}

TEST_F(NavMeshBakeJobTest, SecondBakeComesFromTheCacheAndChangedInputMisses) {
    const auto first = engine::NavMeshBakeJob(Request()).Wait();
    EXPECT_FALSE(first[0].FromCache);
    const auto second = engine::NavMeshBakeJob(Request()).Wait();
    ASSERT_TRUE(second[0].FromCache);
    EXPECT_TRUE(second[1].FromCache);
    EXPECT_EQ(second[0].Data, first[0].Data);

    engine::NavMeshBakeRequest changed = Request();
    // Only the area of the last triangle changes. The hash has to cover areas too, or the job
    // would return the mesh stored for the old ones.
    changed.Geometry.Areas.back() = navtest::Road;
    EXPECT_NE(engine::NavMeshBakeHash(changed.Geometry, changed.AgentTypes[0]),
              engine::NavMeshBakeHash(Request().Geometry, changed.AgentTypes[0]));
    EXPECT_FALSE(engine::NavMeshBakeJob(std::move(changed)).Wait()[0].FromCache);
}

TEST_F(NavMeshBakeJobTest, UnreadableCacheFileIsKeptAsideAndRebaked) {
    const engine::NavMeshBakeRequest request = Request();
    const engine::NavMeshCache cache(_directory);
    // The hash is taken from the same request the job gets, so the bad content lies exactly where
    // the job will look.
    const fs::path file =
        cache.FileFor("Humanoid", engine::NavMeshBakeHash(request.Geometry, request.AgentTypes[0]));
    // SetUp removed the folder, and opening a file for writing does not create its folder. The
    // stream below is a temporary, so it is flushed and closed before the job starts.
    fs::create_directories(_directory);
    std::ofstream(file) << "not a mesh";

    const auto results = engine::NavMeshBakeJob(request).Wait();
    EXPECT_FALSE(results[0].FromCache);
    EXPECT_TRUE(fs::exists(fs::path(file.string() + ".corrupt")));
    EXPECT_TRUE(engine::LooksLikeNavMeshData(
        *cache.Load("Humanoid", engine::NavMeshBakeHash(request.Geometry, request.AgentTypes[0]))));
}

TEST_F(NavMeshBakeJobTest, BakeErrorsReachTheWaiter) {
    engine::NavMeshBakeRequest request = Request();
    // With no walkable triangle left the bake fails on the worker, and the exception must come out
    // of Wait in the calling thread.
    request.Geometry.Areas.assign(request.Geometry.Areas.size(), engine::NavNotWalkableArea);
    engine::NavMeshBakeJob job(std::move(request));
    EXPECT_THROW(job.Wait(), engine::InvalidOperationException);
    EXPECT_THROW(engine::NavMesh({1, 2, 3}, {}), engine::ArgumentException);
}

}  // namespace
