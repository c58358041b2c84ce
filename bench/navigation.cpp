// City generation and bake, path queries, and the agent manager beside a bare
// Detour crowd doing the same walking.
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavAgentManager.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshBakeJob.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Util/RandomGenerator.h"
#include "Plugins/App/City/CityBuilder.h"
#include "Plugins/App/City/CityBuildingOverlap.h"
#include "Plugins/App/City/CityNavigation.h"
#include "Plugins/App/City/District.h"
#include "Plugins/App/City/Generation/CityGenerator.h"
#include "Plugins/App/City/Generation/CityGeometry.h"
#include "Plugins/App/City/WalkingArea.h"
#include "support/CountingAllocator.h"
#include "support/Repetitions.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Times generating the default city, baking its navigation mesh, building its districts, running
// path queries, and frames of the agent manager beside frames of a Detour crowd. The city and its
// humanoid mesh are built once, on the first call of City(), and shared by the benchmarks that
// read them. Both walking benchmarks draw from an equally seeded Workload, run 60 frames untimed,
// then file their time per frame under a name from SeriesName. After the runs main looks up the
// same names and prints the ratio of the medians.
constexpr float FrameTime = 1.0f / 30.0f;
// Fixed, so the manager and the crowd are timed over the same stretch of walking rather than over
// an iteration count the library picks.
constexpr int kTimedFrames = 200;
constexpr int kRepetitions = 9;
// Drives both registrations and the report in main, so a count added here is run on both sides and
// printed.
constexpr int kAgentCounts[] = {100, 300, 1000};
// The manager's search budget that keeps nearly every agent walking, as the crowd's own search
// does: the one compared with the crowd.
constexpr int kCrowdLikeBudget = 5000;

// Key that links a recorded repetition to the report: "ours" and 300 give "ours300". The recording
// side and main must build it alike.
std::string SeriesName(const char* side, int count) {
    return std::string(side) + std::to_string(count);
}

// Runs the frames of the timed loop; answers microseconds per frame.
template <typename Frame>
double TimedFrames(benchmark::State& state, Frame&& frame) {
    // The clock is read only around the whole loop, so its cost is not charged to single frames:
    // 200 frames in 100 ms give 500 us.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
           static_cast<double>(state.iterations());
}

// Detour allocates through its own hook, which operator new never sees.
std::atomic<std::uint64_t> g_detourAllocations{0};
// Relaxed order is enough because the counter guards no other data. The memory comes from malloc,
// so the hook must be paired with std::free.
void* CountedDetourAlloc(std::size_t size, dtAllocHint) {
    g_detourAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
// Initialising this constant installs the hook before the benchmarks run. The atomic above is
// constant-initialised, so it is ready by then.
const bool g_detourHooked = [] {
    dtAllocSetCustom(CountedDetourAlloc, std::free);
    return true;
}();

// Works by scope: it notes the running total when built and publishes the difference when
// destroyed. Create it after the warm-up and close its scope right after the timed loop, or other
// allocations are counted too.
class DetourAllocationCounter {
public:
    explicit DetourAllocationCounter(benchmark::State& state)
        : _state(state), _start(g_detourAllocations.load()) {}
    ~DetourAllocationCounter() {
        // kAvgIterations divides by the iteration count, so 400 allocations over 200 frames show
        // as 2.
        _state.counters["detour_allocs_per_iter"] = benchmark::Counter(
            static_cast<double>(g_detourAllocations.load() - _start), benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& _state;
    std::uint64_t _start;
};

struct BakedCity {
    game::CityModel Model;
    std::unique_ptr<engine::NavMesh> Humanoid;
    // The raw bytes stay beside the finished mesh because BM_BuildDistricts has to make a new mesh
    // from them on each iteration.
    std::vector<std::uint8_t> HumanoidData;
    std::vector<glm::vec3> Spots;  // person points: where pedestrians walk between
};

// The static local is built by the first caller and kept until exit. Call it outside a timed loop,
// since that first call pays for generation and bake.
const BakedCity& City() {
    static const std::unique_ptr<BakedCity> city = [] {
        auto c = std::make_unique<BakedCity>();
        c->Model = game::GenerateCity(game::CityParameters{});
        const auto geometry =
            game::MakeCityNavMeshGeometry(game::BuildCityGeometry(c->Model), game::CityNavAreas());
        // Only the first agent type is baked, so its result is at index 0.
        auto results = engine::NavMeshBakeJob({geometry, {game::CityAgentTypes()[0]}, {}}).Wait();
        c->Humanoid = std::make_unique<engine::NavMesh>(results[0].Data, results[0].AgentType);
        c->HumanoidData = results[0].Data;
        for (const game::CityPoint& p : c->Model.Points) {
            if (p.Kind == game::CityPointKind::Person) c->Spots.push_back(p.Position);
        }
        return c;
    }();
    return *city;
}

void BM_GenerateCity(benchmark::State& state) {
    // DoNotOptimize keeps the compiler from dropping a city that nothing reads. The counts below
    // come from one more city, generated after the timing.
    for (auto _ : state) benchmark::DoNotOptimize(game::GenerateCity(game::CityParameters{}));
    const game::CityModel city = game::GenerateCity(game::CityParameters{});
    state.counters["buildings"] = static_cast<double>(city.Buildings.size());
    state.counters["points"] = static_cast<double>(city.Points.size());
}
BENCHMARK(BM_GenerateCity)->Unit(benchmark::kMillisecond);

// Both agent types of the shipped city, on the worker thread, no cache.
void BM_BakeCity(benchmark::State& state) {
    const game::CityModel city = game::GenerateCity(game::CityParameters{});
    // Generation and geometry are prepared before the loop, which leaves only the bake in the
    // measured time.
    const auto geometry = game::MakeCityNavMeshGeometry(game::BuildCityGeometry(city), game::CityNavAreas());
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto results = engine::NavMeshBakeJob({geometry, game::CityAgentTypes(), {}}).Wait();
        // Reads results 0 and 1, so CityAgentTypes must give at least two types.
        bytes = results[0].Data.size() + results[1].Data.size();
    }
    state.counters["triangles"] = static_cast<double>(geometry.TriangleCount());
    state.counters["mesh_bytes"] = static_cast<double>(bytes);
    // May trigger the shared bake on first use, which is harmless to the timing here because the
    // loop has ended.
    state.counters["humanoid_polys"] = static_cast<double>(City().Humanoid->PolygonCount());
}
BENCHMARK(BM_BakeCity)->Unit(benchmark::kMillisecond)->Iterations(1);

// Start-up of the districts: every walking area samples its 5 m grid onto the mesh.
void BM_BuildDistricts(benchmark::State& state) {
    const BakedCity& city = City();
    // Built once outside the loop and passed by pointer, so it has to outlive the world of each
    // iteration.
    const game::CityBuildingOverlap buildings(city.Model);
    int points = 0;
    for (auto _ : state) {
        engine::World world;
        engine::NavigationSystem navigation(world, game::CityNavAreas());
        // Leaves the making of the mesh out of the time. Setting up the world and the navigation
        // system, and destroying them at the end of the body, is still included.
        state.PauseTiming();
        navigation.AddMesh(std::make_unique<engine::NavMesh>(city.HumanoidData, city.Humanoid->AgentType()),
                           1);
        state.ResumeTiming();
        engine::GameObject& root = game::BuildCityDistricts(world, city.Model, &buildings);
        std::vector<game::WalkingArea*> areas;
        root.GetComponentsInChildren(areas);
        // Reset on each pass, so the counter shows the points of one build and not a running sum.
        points = 0;
        for (const game::WalkingArea* area : areas) points += area->PointsCount();
    }
    state.counters["walking_points"] = points;
}
BENCHMARK(BM_BuildDistricts)->Unit(benchmark::kMillisecond);

void BM_PathQueries1000(benchmark::State& state) {
    const BakedCity& city = City();
    // With a fixed seed, and the pairs drawn before the loop, the same thousand queries are
    // repeated in each iteration.
    engine::RandomGenerator random(5);
    std::vector<std::pair<glm::vec3, glm::vec3>> pairs;
    for (int i = 0; i < 1000; ++i) {
        pairs.emplace_back(
            city.Spots[static_cast<std::size_t>(random.Range(0, static_cast<int>(city.Spots.size())))],
            city.Spots[static_cast<std::size_t>(random.Range(0, static_cast<int>(city.Spots.size())))]);
    }
    engine::NavQueryFilter filter;
    // In Detour an area's cost multiplies distance: at 10, an 8 m road crossing weighs as much as
    // 80 m of ground at cost 1, so paths prefer to go round.
    filter.SetAreaCost(game::CityNavAreas().NameToIndex(game::RoadAreaName), 10.0f);
    engine::NavMeshPath path;
    // One path object is reused for all queries; the reserve keeps its corner list from growing
    // until a path passes 256 corners.
    path.Corners.reserve(256);
    int complete = 0;
    for (auto _ : state) {
        complete = 0;
        for (const auto& [from, to] : pairs) {
            city.Humanoid->CalculatePath(from, to, filter, path);
            // Adds 1 for a complete path and 0 for any other status, so the counter reads as a
            // number out of 1000.
            complete += path.Status == engine::NavPathStatus::Complete;
        }
    }
    state.counters["complete"] = complete;
    // The inverted rate is seconds per query: an iteration of 50 ms is 20000 queries a second,
    // which inverts to 0.00005 s, or 50 us.
    state.counters["per_query_us"] = benchmark::Counter(
        1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PathQueries1000)->Unit(benchmark::kMillisecond);

// The same workload for both: agents spread over the person points walk to a
// random other point and, on arrival, pick the next one.
struct Workload {
    std::vector<glm::vec3> Starts;
    std::vector<glm::vec3> Targets;  // drawn in order as agents arrive
    // Starts are drawn before targets from one generator, so equal agent counts give identical
    // lists on both sides, while another count shifts the targets as well.
    explicit Workload(int agents) {
        const BakedCity& city = City();
        engine::RandomGenerator random(11);
        const auto spot = [&] {
            const glm::vec3 base =
                city.Spots[static_cast<std::size_t>(random.Range(0, static_cast<int>(city.Spots.size())))];
            // Shifts up to 1.5 m in x and z, so agents that draw the same point do not start on
            // top of each other. The height is kept.
            return base + glm::vec3(random.Range(-1.5f, 1.5f), 0.0f, random.Range(-1.5f, 1.5f));
        };
        for (int i = 0; i < agents; ++i) Starts.push_back(spot());
        // Drawn up front so that no random numbers are made in the timed frames. Readers wrap the
        // index with a modulo when the list runs out.
        for (int i = 0; i < 65536; ++i) Targets.push_back(spot());
    }
};

void BM_AgentManagerUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const Workload work(count);
    engine::NavAgentManager agents(*City().Humanoid, count);
    agents.SetIterationsPerFrame(static_cast<int>(state.range(1)));
    std::vector<engine::NavAgentId> ids;
    ids.reserve(static_cast<std::size_t>(count));
    std::size_t next = 0;
    for (const glm::vec3& start : work.Starts) {
        ids.push_back(agents.Add(start));
        agents.SetDestination(ids.back(), work.Targets[next++ % work.Targets.size()]);
    }
    const auto frame = [&] {
        agents.Update(FrameTime);
        for (const engine::NavAgentId id : ids) {
            // A new target is given once the search has finished, the agent is within its stopping
            // distance and it has come to a full stop.
            if (!agents.PathPending(id) && agents.RemainingDistance(id) <= agents.StoppingDistance(id) &&
                agents.Velocity(id) == glm::vec3(0.0f)) {
                agents.SetDestination(id, work.Targets[next++ % work.Targets.size()]);
            }
        }
    };
    // Two simulated seconds pass before the counters exist, which leaves out the first rush, when
    // all agents ask for a path at once.
    for (int warm = 0; warm < 60; ++warm) frame();
    {
        bench::AllocationCounter allocations(state);
        DetourAllocationCounter detourAllocations(state);
        const double us = TimedFrames(state, frame);
        // Runs with the smaller budget must not be filed, or they would mix into the same "ours"
        // series and spoil the median.
        if (state.range(1) == kCrowdLikeBudget) bench::RecordRepetition(SeriesName("ours", count), us);
    }
    int moving = 0;
    // A snapshot after the last frame, not an average; it shows whether the agents were really
    // walking while timed.
    for (const engine::NavAgentId id : ids) moving += agents.Velocity(id) != glm::vec3(0.0f);
    state.counters["moving"] = moving;
}
// Second argument: search iterations per frame. 100 is the game's default; the
// large budget keeps nearly every agent walking, as the crowd's own search does.
BENCHMARK(BM_AgentManagerUpdate)
    ->ArgsProduct({{std::begin(kAgentCounts), std::end(kAgentCounts)}, {100, kCrowdLikeBudget}})
    ->ArgNames({"agents", "budget"})
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMicrosecond);

void BM_DetourCrowdUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const Workload work(count);
    const engine::NavMesh& mesh = *City().Humanoid;
    dtCrowd* crowd = dtAllocCrowd();
    // The capacity equals the agent count, so each addAgent below finds a free slot. The 0.4 m
    // limit matches the agents' radius.
    crowd->init(count, 0.4f, &mesh.Detour());
    // Copies preset 0 and changes three fields, keeping the rest. The agents use this preset
    // because their zeroed parameters select type 0.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    const float extents[3] = {2.0f, 4.0f, 2.0f};
    const dtQueryFilter* filter = crowd->getFilter(0);
    // Snaps a target to the mesh within 2 m sideways and 4 m up or down. Callers start ref at 0,
    // which is what it holds when no polygon is found.
    const auto target = [&](std::size_t index, dtPolyRef& ref, float* point) {
        const glm::vec3 t = work.Targets[index % work.Targets.size()];
        const float p[3] = {t.x, t.y, t.z};
        crowd->getNavMeshQuery()->findNearestPoly(p, extents, filter, &ref, point);
    };
    dtCrowdAgentParams params{};
    params.radius = 0.4f;
    params.height = 1.8f;
    params.maxAcceleration = 8.0f;
    params.maxSpeed = 3.5f;
    // Ranges scale with the radius: 0.4 m gives 4.8 m for neighbours and 12 m for path shortcuts.
    params.collisionQueryRange = params.radius * 12.0f;
    params.pathOptimizationRange = params.radius * 30.0f;
    params.updateFlags = DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OBSTACLE_AVOIDANCE;
    std::size_t next = 0;
    for (const glm::vec3& start : work.Starts) {
        const float p[3] = {start.x, start.y, start.z};
        const int id = crowd->addAgent(p, &params);
        dtPolyRef ref = 0;
        float point[3];
        target(next++, ref, point);
        crowd->requestMoveTarget(id, ref, point);
    }
    const auto frame = [&] {
        crowd->update(FrameTime, nullptr);
        for (int i = 0; i < crowd->getAgentCount(); ++i) {
            const dtCrowdAgent* agent = crowd->getAgent(i);
            // Skips unused slots and agents still waiting for a path. Without the corner check,
            // the last-corner index below would be -1.
            if (!agent->active || agent->targetState != DT_CROWDAGENT_TARGET_VALID || agent->ncorners == 0)
                continue;
            const float* end = &agent->cornerVerts[(agent->ncorners - 1) * 3];
            // The flag tells the end of the path from a mere bend, as the corner list covers only
            // the next few corners. The distance is squared: 0.04 means 0.2 m on the ground plane.
            if ((agent->cornerFlags[agent->ncorners - 1] & DT_STRAIGHTPATH_END) &&
                dtVdist2DSqr(agent->npos, end) < 0.04f) {
                dtPolyRef ref = 0;
                float point[3];
                target(next++, ref, point);
                crowd->requestMoveTarget(i, ref, point);
            }
        }
    };
    for (int warm = 0; warm < 60; ++warm) frame();
    {
        bench::AllocationCounter allocations(state);
        DetourAllocationCounter detourAllocations(state);
        bench::RecordRepetition(SeriesName("bare", count), TimedFrames(state, frame));
    }
    int moving = 0;
    for (int i = 0; i < crowd->getAgentCount(); ++i) moving += dtVlenSqr(crowd->getAgent(i)->vel) > 0.0f;
    state.counters["moving"] = moving;
    // The crowd is a raw allocation owned here, so it is freed only after the velocities have been
    // read.
    dtFreeCrowd(crowd);
}
BENCHMARK(BM_DetourCrowdUpdate)
    ->ArgsProduct({{std::begin(kAgentCounts), std::end(kAgentCounts)}})
    ->ArgName("agents")
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::RunInterleaved(argc, argv, kRepetitions)) return 1;
    for (const int agents : kAgentCounts) {
        const double ours = bench::MedianOf(SeriesName("ours", agents));
        const double bare = bench::MedianOf(SeriesName("bare", agents));
        // Skips a count that lacks a time on either side and keeps the ratio from dividing by
        // zero. Otherwise 300 us against 200 us prints 1.50.
        if (ours == 0.0 || bare == 0.0) continue;
        std::printf(
            "agents %4d: median ours %.1f us (budget %d), Detour crowd %.1f us per frame, ratio of "
            "medians %.2f\n",
            agents, ours, kCrowdLikeBudget, bare, ours / bare);
    }
    return 0;
}
