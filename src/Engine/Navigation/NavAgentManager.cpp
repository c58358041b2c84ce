/*
 * Moves a fixed pool of agents over a navigation mesh with Detour. SetDestination snaps a goal to
 * the mesh and marks a request; Update queues it, advances the shared search, turns results into
 * corridors, then steers, avoids and integrates the live agents on the mesh in separate passes. An
 * agent's position is the one held by its corridor, so all movement goes through that. Ids carry
 * an index and a generation; apart from IsAlive, the functions taking an id check both through
 * Impl::Get, which throws for a removed agent.
 */
#include "Engine/Navigation/NavAgentManager.h"

#include "Engine/Core/Errors.h"
#include "Engine/Navigation/NavMesh.h"

#include <DetourCommon.h>
#include <DetourLocalBoundary.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>
#include <DetourPathCorridor.h>
#include <DetourPathQueue.h>
#include <DetourProximityGrid.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine {

namespace {

// Corridors, the path queue and PathScratch are all sized by this, so a path that fits one fits
// the others.
constexpr int MaxPath = 256;
constexpr int MaxSearchNodes = 4096;
// Steering looks only this many corners ahead; the rest of the way is estimated in Steer.
constexpr int MaxCorners = 4;
constexpr int MaxNeighbours = 6;
constexpr int MaxNeighbourCandidates = 32;
constexpr float Infinity = std::numeric_limits<float>::infinity();

// ToEnqueue waits for a place in the path queue, Waiting has a search running under QueueRef, None
// has no request open.
enum class Request { None, ToEnqueue, Waiting };

void Copy(float* out, glm::vec3 v) {
    out[0] = v.x, out[1] = v.y, out[2] = v.z;
}

struct Agent {
    bool Alive = false;
    // Raised by Remove, so ids handed out for an earlier occupant of the slot stop matching.
    std::uint32_t Generation = 0;
    NavAgentParams Params;
    // The settings as the caller gave them; Filter is derived from them and is what the Detour
    // queries read. Change both through SetCosts.
    NavQueryFilter Costs;
    dtQueryFilter Filter;
    bool UniformCosts = true;  // then a straight shortcut never costs more than the path
    dtPathCorridor Corridor;
    dtLocalBoundary Boundary;

    bool OnMesh = false;
    bool Stopped = false;
    bool UpdatePosition = true;
    bool UpdateRotation = true;

    Request State = Request::None;
    dtPathQueueRef QueueRef = DT_PATHQ_INVALID;
    // The point as asked for; TargetPos is that point snapped to the mesh, and for a partial path
    // moved onto the last polygon reached.
    glm::vec3 Destination{0.0f};
    dtPolyRef TargetRef = 0;
    float TargetPos[3] = {0, 0, 0};

    bool HasPath = false;
    bool Arrived = false;
    NavPathStatus Status = NavPathStatus::Invalid;
    float Remaining = 0.0f;
    glm::vec3 Velocity{0.0f};
    glm::vec3 DesiredVelocity{0.0f};

    float Corners[MaxCorners * 3] = {};
    unsigned char CornerFlags[MaxCorners] = {};
    dtPolyRef CornerPolys[MaxCorners] = {};
    int CornerCount = 0;

    int Neighbours[MaxNeighbours] = {};
    // Squared horizontal distances, ascending, parallel to Neighbours.
    float NeighbourDistances[MaxNeighbours] = {};
    int NeighbourCount = 0;

    glm::vec3 Position() const { return ToVec(Corridor.getPos()); }
};

float Length2D(glm::vec3 v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

void SetCosts(Agent& agent, const NavQueryFilter& costs) {
    agent.Costs = costs;
    ApplyFilter(costs, agent.Filter);
    agent.UniformCosts = true;
    // Areas from 1 up are compared with area 1; one differing cost makes OptimizeVisibility take
    // its careful branch.
    for (int area = 1; area < NavMaxAreas; ++area) {
        agent.UniformCosts = agent.UniformCosts && costs.AreaCost(area) == costs.AreaCost(1);
    }
}

}  // namespace

// Agents sit in an array that is never resized, because the path queue keeps pointers to their
// filters while a search runs.
struct NavAgentManager::Impl {
    const NavMesh& Mesh;
    dtNavMeshQuery& Query;
    int Capacity;
    std::unique_ptr<Agent[]> Agents;
    std::vector<int> Free;  // reserved to capacity
    int HighWater = 0;      // slots at or above are unused
    int Count = 0;
    int IterationsPerFrame = 100;
    int RequestScan = 0;

    dtPathQueue PathQueue;
    dtObstacleAvoidanceQuery* Avoidance = nullptr;
    dtProximityGrid* Grid = nullptr;
    dtObstacleAvoidanceParams AvoidanceParams{};
    std::vector<dtPolyRef> PathScratch;
    std::vector<unsigned short> GridScratch;

    Impl(const NavMesh& mesh, int capacity)
        : Mesh(mesh),
          Query(mesh.Query()),
          Capacity(capacity),
          Agents(new Agent[static_cast<std::size_t>(capacity)]) {
        Free.reserve(static_cast<std::size_t>(capacity));
        // Pushed in reverse so that Add, which takes from the back, fills slot 0 first and keeps
        // HighWater low.
        for (int i = capacity - 1; i >= 0; --i) Free.push_back(i);
        for (int i = 0; i < capacity; ++i) {
            if (!Agents[static_cast<std::size_t>(i)].Corridor.init(MaxPath))
                throw InvalidOperationException("Out of memory.");
        }
        if (!PathQueue.init(MaxPath, MaxSearchNodes, &mesh.Detour()))
            throw InvalidOperationException("Out of memory.");
        Avoidance = dtAllocObstacleAvoidanceQuery();
        Grid = dtAllocProximityGrid();
        // The grid stores an item once per cell it touches. A box less than 1.2 wide touches at
        // most 2 x 2 cells, which 4 entries per agent cover.
        if (!Avoidance || !Avoidance->init(MaxNeighbours, 8) || !Grid || !Grid->init(capacity * 4, 1.2f)) {
            throw InvalidOperationException("Out of memory.");
        }
        AvoidanceParams.velBias = 0.4f;
        AvoidanceParams.weightDesVel = 2.0f;
        AvoidanceParams.weightCurVel = 0.75f;
        AvoidanceParams.weightSide = 0.75f;
        AvoidanceParams.weightToi = 2.5f;
        AvoidanceParams.horizTime = 2.5f;
        AvoidanceParams.gridSize = 33;
        AvoidanceParams.adaptiveDivs = 5;
        AvoidanceParams.adaptiveRings = 2;
        AvoidanceParams.adaptiveDepth = 1;
        PathScratch.resize(MaxPath);
        GridScratch.resize(MaxNeighbourCandidates);
    }

    ~Impl() {
        dtFreeObstacleAvoidanceQuery(Avoidance);
        dtFreeProximityGrid(Grid);
    }

    Agent& Get(NavAgentId id) const {
        if (id.Index >= static_cast<std::uint32_t>(Capacity) || !Agents[id.Index].Alive ||
            Agents[id.Index].Generation != id.Generation) {
            throw InvalidOperationException("The navigation agent does not exist.");
        }
        return Agents[id.Index];
    }

    bool Snap(const Agent& agent, glm::vec3 point, dtPolyRef& ref, float* nearest) const {
        const float p[3] = {point.x, point.y, point.z};
        std::uint32_t found = 0;
        const bool ok = FindNearestOnMesh(Query, p, NavMesh::SnapHalfExtents, agent.Filter, found, nearest);
        ref = found;
        return ok;
    }

    // Drops path and request but leaves Velocity alone, so a moving agent slows down through
    // Integrate instead of halting. Clearing QueueRef abandons a running search: its result is
    // never collected.
    void ClearPath(Agent& agent) {
        agent.State = Request::None;
        agent.QueueRef = DT_PATHQ_INVALID;
        agent.HasPath = false;
        agent.Arrived = false;
        agent.Status = NavPathStatus::Invalid;
        agent.Remaining = 0.0f;
        agent.CornerCount = 0;
        // Without a path there is nowhere to wish to go, until the next update says otherwise.
        agent.DesiredVelocity = glm::vec3(0.0f);
        // Shrinks the corridor to the polygon the agent stands on, keeping its position.
        if (agent.OnMesh) agent.Corridor.reset(agent.Corridor.getFirstPoly(), agent.Corridor.getPos());
    }

    // Unlike ClearPath this also zeroes Velocity. When nothing is found nearby the agent keeps the
    // raw position but is off the mesh, and the movement passes of Update skip it until PlaceAt
    // succeeds.
    bool PlaceAt(Agent& agent, glm::vec3 position) {
        dtPolyRef ref = 0;
        float nearest[3];
        agent.OnMesh = Snap(agent, position, ref, nearest);
        const float p[3] = {position.x, position.y, position.z};
        agent.Corridor.reset(agent.OnMesh ? ref : 0, agent.OnMesh ? nearest : p);
        agent.Boundary.reset();
        agent.Velocity = glm::vec3(0.0f);
        agent.DesiredVelocity = glm::vec3(0.0f);
        // Must come after OnMesh and the corridor are set, since ClearPath reads both.
        ClearPath(agent);
        return agent.OnMesh;
    }

    // Hands open requests to the queue in a rotating order, so low slots cannot starve the others
    // when the queue fills up.
    void EnqueueRequests() {
        if (HighWater == 0) return;
        for (int n = 0; n < HighWater; ++n) {
            // With HighWater 5 and RequestScan 3 the order is 3, 4, 0, 1, 2.
            const int i = (RequestScan + n) % HighWater;
            Agent& agent = Agents[static_cast<std::size_t>(i)];
            if (!agent.Alive || agent.State != Request::ToEnqueue) continue;
            const dtPathQueueRef ref =
                PathQueue.request(agent.Corridor.getFirstPoly(), agent.TargetRef, agent.Corridor.getPos(),
                                  agent.TargetPos, &agent.Filter);
            if (ref == DT_PATHQ_INVALID) {
                RequestScan = i;  // the queue is full: this agent goes first next frame
                return;
            }
            agent.QueueRef = ref;
            agent.State = Request::Waiting;
        }
    }

    // Turns finished searches into corridors. An unfinished one is left for a later frame, while a
    // failed or empty one clears the agent's path.
    void CollectResults() {
        for (int i = 0; i < HighWater; ++i) {
            Agent& agent = Agents[static_cast<std::size_t>(i)];
            if (!agent.Alive || agent.State != Request::Waiting) continue;
            const dtStatus status = PathQueue.getRequestStatus(agent.QueueRef);
            if (dtStatusInProgress(status)) continue;
            int count = 0;
            if (dtStatusSucceed(status)) {
                PathQueue.getPathResult(agent.QueueRef, PathScratch.data(), &count, MaxPath);
            }
            if (count == 0) {
                ClearPath(agent);
                continue;
            }
            // The agent may have moved on while the search ran: start from where it is now.
            const dtPolyRef* path = PathScratch.data();
            const dtPolyRef* here = std::find(path, path + count, agent.Corridor.getFirstPoly());
            // The agent has left the found path altogether, so the search is repeated from its new
            // polygon.
            if (here == path + count) {
                agent.State = Request::ToEnqueue;
                continue;
            }
            // If the agent stands on the third of 10 polygons, 2 are skipped and 8 go into the
            // corridor.
            const int skipped = static_cast<int>(here - path);
            const bool partial =
                path[count - 1] != agent.TargetRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
            // Brings the target onto the last polygon reached, so Remaining and arrival refer to a
            // point the corridor leads to.
            if (partial) Query.closestPointOnPoly(path[count - 1], agent.TargetPos, agent.TargetPos, nullptr);
            agent.Corridor.setCorridor(agent.TargetPos, here, count - skipped);
            agent.Boundary.reset();
            agent.State = Request::None;
            agent.QueueRef = DT_PATHQ_INVALID;
            agent.HasPath = true;
            agent.Arrived = false;
            agent.Status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
            // The remaining distance counts from the moment the path is there, also in a frame
            // without time (paused): a fresh path must not read as done.
            Steer(agent);
        }
    }

    // Rebuilt in every update with time in it, from live agents on the mesh only; FindNeighbours
    // relies on that and tests neither again.
    void FillGrid() {
        Grid->clear();
        for (int i = 0; i < HighWater; ++i) {
            const Agent& agent = Agents[static_cast<std::size_t>(i)];
            if (!agent.Alive || !agent.OnMesh) continue;
            const float* p = agent.Corridor.getPos();
            const float r = agent.Params.Radius;
            Grid->addItem(static_cast<unsigned short>(i), p[0] - r, p[2] - r, p[0] + r, p[2] + r);
        }
    }

    void FindNeighbours(int self, Agent& agent, float range) {
        agent.NeighbourCount = 0;
        const float* p = agent.Corridor.getPos();
        const int found = Grid->queryItems(p[0] - range, p[2] - range, p[0] + range, p[2] + range,
                                           GridScratch.data(), MaxNeighbourCandidates);
        for (int k = 0; k < found; ++k) {
            const int other = GridScratch[static_cast<std::size_t>(k)];
            if (other == self) continue;
            const Agent& neighbour = Agents[static_cast<std::size_t>(other)];
            const float* q = neighbour.Corridor.getPos();
            // Skips agents on another level: two agents 2 high ignore each other once their
            // heights differ by 2 or more.
            if (std::fabs(q[1] - p[1]) >= (agent.Params.Height + neighbour.Params.Height) * 0.5f) continue;
            const float distance = dtVdist2DSqr(p, q);
            if (distance > range * range) continue;
            // Keep the nearest few, sorted.
            int slot = agent.NeighbourCount;
            while (slot > 0 && agent.NeighbourDistances[slot - 1] > distance) --slot;
            // The list is already full of agents at least as near.
            if (slot >= MaxNeighbours) continue;
            // In a full list of 6 with slot 2, entries 2 to 4 move to 3 to 5 and the old last one
            // drops out.
            const int last = std::min(agent.NeighbourCount, MaxNeighbours - 1);
            for (int m = last; m > slot; --m) {
                agent.Neighbours[m] = agent.Neighbours[m - 1];
                agent.NeighbourDistances[m] = agent.NeighbourDistances[m - 1];
            }
            agent.Neighbours[slot] = other;
            agent.NeighbourDistances[slot] = distance;
            agent.NeighbourCount = std::min(agent.NeighbourCount + 1, MaxNeighbours);
        }
    }

    // Cuts the corridor short along a straight line, as the corridor's own
    // optimisation does, but only over areas no dearer than the ones the cut
    // replaces: a straight line ignores costs and would walk the careful
    // agent across the road it went round.
    void OptimizeVisibility(Agent& agent, const float* next, float range) {
        if (agent.UniformCosts) {
            agent.Corridor.optimizePathVisibility(next, range, &Query, &agent.Filter);
            return;
        }
        const float* position = agent.Corridor.getPos();
        float distance = dtVdist2D(position, next);
        if (distance < 0.01f) return;
        distance = std::min(distance + 0.01f, range);
        float goal[3], delta[3];
        dtVsub(delta, next, position);
        // Stretches the ray to roughly range: with next 5 away and range 15 the factor is 15 /
        // 5.01, about 2.99. When next is farther than range the factor is 1 and the ray ends at
        // next.
        dtVmad(goal, position, delta, range / distance);
        constexpr int MaxVisited = 32;
        dtPolyRef visited[MaxVisited];
        int visitedCount = 0;
        float t = 0.0f, normal[3];
        Query.raycast(agent.Corridor.getFirstPoly(), position, goal, &agent.Filter, &t, normal, visited,
                      &visitedCount, MaxVisited);
        // Gives up when the ray stayed in one polygon or hit a wall before its end.
        if (visitedCount <= 1 || t <= 0.99f) return;

        const dtPolyRef* path = agent.Corridor.getPath();
        const int pathCount = agent.Corridor.getPathCount();
        int furthest = -1;
        // Walks back from the ray's end to the last polygon it shares with the path; the cut would
        // replace the path up to there.
        for (int v = visitedCount - 1; v >= 0 && furthest < 0; --v) {
            for (int p = pathCount - 1; p >= 0; --p) {
                if (path[p] == visited[v]) {
                    furthest = p;
                    break;
                }
            }
        }
        if (furthest < 0) return;
        // Compares the dearest areas, not the totals, with 1 as the floor. If the path so far
        // costs 1 and the ray crosses an area of cost 3, the cut is refused; if the replaced part
        // already crosses one of cost 3, it is allowed.
        float replacedCost = 1.0f;
        for (int p = 0; p <= furthest; ++p) replacedCost = std::max(replacedCost, CostOf(agent, path[p]));
        for (int v = 0; v < visitedCount; ++v) {
            if (CostOf(agent, visited[v]) > replacedCost) return;
        }
        // getPath is read-only and the merge works in place, so it runs on a copy.
        std::copy(path, path + pathCount, PathScratch.begin());
        const int merged =
            dtMergeCorridorStartShortcut(PathScratch.data(), pathCount, MaxPath, visited, visitedCount);
        agent.Corridor.setCorridor(agent.Corridor.getTarget(), PathScratch.data(), merged);
    }

    float CostOf(const Agent& agent, dtPolyRef ref) const {
        unsigned char area = 0;
        Mesh.Detour().getPolyArea(ref, &area);
        return agent.Filter.getAreaCost(area);
    }

    // Distance along the corners, and the velocity wished for this frame.
    void Steer(Agent& agent) {
        agent.DesiredVelocity = glm::vec3(0.0f);
        if (!agent.HasPath) return;
        const float range = agent.Params.Radius * 30.0f;
        agent.CornerCount = agent.Corridor.findCorners(agent.Corners, agent.CornerFlags, agent.CornerPolys,
                                                       MaxCorners, &Query, &agent.Filter);
        if (agent.CornerCount > 0) {
            // Aims past the first corner at the second when there is one. The cut changes the
            // corridor, not the corners already read, so it shows at the next Steer.
            OptimizeVisibility(agent, &agent.Corners[std::min(1, agent.CornerCount - 1) * 3], range);
        }
        const glm::vec3 position = agent.Position();
        glm::vec3 from = position;
        float remaining = 0.0f;
        for (int c = 0; c < agent.CornerCount; ++c) {
            const glm::vec3 corner = ToVec(&agent.Corners[c * 3]);
            remaining += glm::length(corner - from);
            from = corner;
        }
        // No corners left means the agent is practically at the target, so that counts as seeing
        // the end too.
        const bool endInSight =
            agent.CornerCount == 0 || (agent.CornerFlags[agent.CornerCount - 1] & DT_STRAIGHTPATH_END) != 0;
        // The path runs on past the corners read; the straight line to the target stands in for
        // the rest and can only underestimate it.
        if (!endInSight) remaining += glm::length(ToVec(agent.TargetPos) - from);
        if (agent.CornerCount == 0) remaining = glm::length(ToVec(agent.TargetPos) - position);
        agent.Remaining = remaining;

        const float stopping = agent.Params.StoppingDistance;
        agent.Arrived = endInSight && remaining <= stopping + ArrivalTolerance;
        if (agent.Arrived || agent.Stopped || agent.CornerCount == 0) return;

        glm::vec3 direction = ToVec(agent.Corners) - position;
        // Steering is horizontal; movePosition finds the height from the mesh.
        direction.y = 0.0f;
        const float length = Length2D(direction);
        if (length < 1e-5f) return;
        // Braking from speed v takes v * v / (2 * Acceleration). With Acceleration 8 and 1 left to
        // go, the cap is sqrt(16) = 4. The early return on arrival keeps the distance left above
        // ArrivalTolerance when the root is taken.
        float speed = agent.Params.Speed;
        // Brake so as to come to rest at the stopping distance.
        if (endInSight)
            speed = std::min(speed, std::sqrt(2.0f * agent.Params.Acceleration * (remaining - stopping)));
        agent.DesiredVelocity = direction * (speed / length);
    }

    void Avoid(Agent& agent) {
        // The same test as in Update, so the neighbours and boundary read below were gathered or
        // checked this frame.
        if (!agent.Params.ObstacleAvoidance || agent.DesiredVelocity == glm::vec3(0.0f)) return;
        Avoidance->reset();
        for (int n = 0; n < agent.NeighbourCount; ++n) {
            const Agent& other = Agents[static_cast<std::size_t>(agent.Neighbours[n])];
            float velocity[3], desired[3];
            Copy(velocity, other.Velocity);
            Copy(desired, other.DesiredVelocity);
            Avoidance->addCircle(other.Corridor.getPos(), other.Params.Radius, velocity, desired);
        }
        const float* p = agent.Corridor.getPos();
        for (int s = 0; s < agent.Boundary.getSegmentCount(); ++s) {
            const float* segment = agent.Boundary.getSegment(s);
            // Skips wall segments whose back faces the agent.
            if (dtTriArea2D(p, segment, segment + 3) < 0.0f) continue;
            Avoidance->addSegment(segment, segment + 3);
        }
        float velocity[3], desired[3], result[3];
        Copy(velocity, agent.Velocity);
        Copy(desired, agent.DesiredVelocity);
        Avoidance->sampleVelocityAdaptive(p, agent.Params.Radius, agent.Params.Speed, velocity, desired,
                                          result, &AvoidanceParams);
        agent.DesiredVelocity = ToVec(result);
    }

    void Integrate(Agent& agent, float dt) {
        if (agent.Arrived) {
            agent.Velocity = glm::vec3(0.0f);
            return;
        }
        const glm::vec3 change = agent.DesiredVelocity - agent.Velocity;
        // At Acceleration 8 and dt 0.05 velocity changes by at most 0.4. The comparison below
        // includes equality, so a zero change never divides by zero.
        const float maxChange = agent.Params.Acceleration * dt;
        const float changeLength = glm::length(change);
        // Reaching the wished velocity exactly is what makes a resting agent read zero.
        agent.Velocity = changeLength <= maxChange ? agent.DesiredVelocity
                                                   : agent.Velocity + change * (maxChange / changeLength);
        if (agent.Velocity == glm::vec3(0.0f)) return;
        glm::vec3 step = agent.Velocity * dt;
        // Applies only when the end is the next corner, since Remaining is then the straight
        // distance. With 1.2 remaining and a stopping distance of 1, a step of 0.5 is cut to 0.2.
        if (agent.HasPath && agent.CornerCount == 1 && (agent.CornerFlags[0] & DT_STRAIGHTPATH_END) != 0) {
            // Never step past the stopping distance.
            const float room = std::max(0.0f, agent.Remaining - agent.Params.StoppingDistance);
            const float stepLength = glm::length(step);
            if (stepLength > room) step *= room / stepLength;
        }
        float target[3];
        Copy(target, agent.Position() + step);
        // Slides the step along the mesh and updates the corridor's first polygon; a target
        // outside the mesh ends at its border.
        agent.Corridor.movePosition(target, &Query, &agent.Filter);
    }

    // Enqueue, search and collect run in this order so a short search can finish within one call.
    void Update(float dt) {
        EnqueueRequests();
        PathQueue.update(IterationsPerFrame);
        CollectResults();
        // Paused time, and NaN, still lets searches finish but moves nobody.
        if (!(dt > 0.0f)) return;
        FillGrid();
        for (int i = 0; i < HighWater; ++i) {
            Agent& agent = Agents[static_cast<std::size_t>(i)];
            if (!agent.Alive || !agent.OnMesh) continue;
            Steer(agent);
            if (agent.Params.ObstacleAvoidance && agent.DesiredVelocity != glm::vec3(0.0f)) {
                const float range = agent.Params.Radius * 12.0f;
                FindNeighbours(i, agent, range);
                const float* p = agent.Corridor.getPos();
                // With radius 0.5 the range is 6, and the walls are gathered again after moving
                // more than 1.5 or when their polygons stop being valid.
                if (dtVdist2DSqr(p, agent.Boundary.getCenter()) > dtSqr(range * 0.25f) ||
                    !agent.Boundary.isValid(&Query, &agent.Filter)) {
                    agent.Boundary.update(agent.Corridor.getFirstPoly(), p, range, &Query, &agent.Filter);
                }
            }
        }
        // Avoidance reads the neighbours' wishes of this frame, so it runs after all steering.
        for (int i = 0; i < HighWater; ++i) {
            Agent& agent = Agents[static_cast<std::size_t>(i)];
            if (!agent.Alive || !agent.OnMesh) continue;
            Avoid(agent);
        }
        // Moving comes last, so Avoid judges all agents at the positions that went into the grid.
        for (int i = 0; i < HighWater; ++i) {
            Agent& agent = Agents[static_cast<std::size_t>(i)];
            if (!agent.Alive || !agent.OnMesh) continue;
            Integrate(agent, dt);
        }
    }
};

NavAgentManager::NavAgentManager(const NavMesh& mesh, int capacity) {
    // The proximity grid takes ids as unsigned short, so the highest index must fit in 16 bits.
    if (capacity < 1 || capacity > 65535) {
        throw ArgumentOutOfRangeException("capacity", "Between 1 and 65535 agents fit in one manager.",
                                          std::to_string(capacity));
    }
    _impl = std::make_unique<Impl>(mesh, capacity);
}

NavAgentManager::~NavAgentManager() = default;

const NavMesh& NavAgentManager::Mesh() const {
    return _impl->Mesh;
}
int NavAgentManager::Capacity() const {
    return _impl->Capacity;
}
int NavAgentManager::Count() const {
    return _impl->Count;
}

// Takes a free slot or throws when none is left. A position off the mesh still yields a valid id;
// IsOnNavMesh tells the two cases apart.
NavAgentId NavAgentManager::Add(glm::vec3 position, const NavAgentParams& params) {
    if (_impl->Free.empty()) throw InvalidOperationException("No room for another navigation agent.");
    const int index = _impl->Free.back();
    _impl->Free.pop_back();
    Agent& agent = _impl->Agents[static_cast<std::size_t>(index)];
    agent.Alive = true;
    agent.Params = params;
    SetCosts(agent, NavQueryFilter{});
    agent.Stopped = false;
    agent.UpdatePosition = true;
    agent.UpdateRotation = true;
    agent.NeighbourCount = 0;
    _impl->PlaceAt(agent, position);
    _impl->HighWater = std::max(_impl->HighWater, index + 1);
    ++_impl->Count;
    return {static_cast<std::uint32_t>(index), agent.Generation};
}

// The slot returns to the free list at once and may be the next one handed out; the raised
// generation keeps the old id from reaching its new occupant.
void NavAgentManager::Remove(NavAgentId id) {
    Agent& agent = _impl->Get(id);
    agent.Alive = false;
    ++agent.Generation;
    _impl->Free.push_back(static_cast<int>(id.Index));
    --_impl->Count;
}

bool NavAgentManager::IsAlive(NavAgentId id) const {
    return id.Index < static_cast<std::uint32_t>(_impl->Capacity) && _impl->Agents[id.Index].Alive &&
           _impl->Agents[id.Index].Generation == id.Generation;
}

int NavAgentManager::IterationsPerFrame() const {
    return _impl->IterationsPerFrame;
}

void NavAgentManager::SetIterationsPerFrame(int iterations) {
    if (iterations < 1) {
        throw ArgumentOutOfRangeException("iterations", "At least one search iteration per frame is needed.",
                                          std::to_string(iterations));
    }
    _impl->IterationsPerFrame = iterations;
}

void NavAgentManager::Update(float deltaTime) {
    _impl->Update(deltaTime);
}

// Returns false, leaving the present path and request as they were, when the agent is off the mesh
// or no polygon is found near destination. On success the old path is still followed until the
// search ends.
bool NavAgentManager::SetDestination(NavAgentId id, glm::vec3 destination) {
    Agent& agent = _impl->Get(id);
    if (!agent.OnMesh) return false;
    dtPolyRef ref = 0;
    float nearest[3];
    if (!_impl->Snap(agent, destination, ref, nearest)) return false;
    agent.Destination = destination;
    agent.TargetRef = ref;
    dtVcopy(agent.TargetPos, nearest);
    agent.State = Request::ToEnqueue;
    agent.QueueRef = DT_PATHQ_INVALID;
    return true;
}

glm::vec3 NavAgentManager::Destination(NavAgentId id) const {
    return _impl->Get(id).Destination;
}
bool NavAgentManager::PathPending(NavAgentId id) const {
    return _impl->Get(id).State != Request::None;
}
bool NavAgentManager::HasPath(NavAgentId id) const {
    return _impl->Get(id).HasPath;
}
NavPathStatus NavAgentManager::PathStatus(NavAgentId id) const {
    return _impl->Get(id).Status;
}

float NavAgentManager::RemainingDistance(NavAgentId id) const {
    const Agent& agent = _impl->Get(id);
    // Infinity while a search is open keeps a test such as distance <= stopping from succeeding
    // too early.
    if (agent.State != Request::None) return Infinity;
    if (!agent.HasPath) return 0.0f;
    // An agent that has arrived counts as standing at its stopping distance.
    return agent.Arrived ? std::min(agent.Remaining, agent.Params.StoppingDistance) : agent.Remaining;
}

void NavAgentManager::ResetPath(NavAgentId id) {
    _impl->ClearPath(_impl->Get(id));
}
bool NavAgentManager::Warp(NavAgentId id, glm::vec3 position) {
    return _impl->PlaceAt(_impl->Get(id), position);
}
bool NavAgentManager::IsOnNavMesh(NavAgentId id) const {
    return _impl->Get(id).OnMesh;
}

bool NavAgentManager::IsStopped(NavAgentId id) const {
    return _impl->Get(id).Stopped;
}
// The path is kept: Steer wishes for zero velocity while this is set and resumes along the same
// corridor afterwards.
void NavAgentManager::SetStopped(NavAgentId id, bool stopped) {
    _impl->Get(id).Stopped = stopped;
}
float NavAgentManager::StoppingDistance(NavAgentId id) const {
    return _impl->Get(id).Params.StoppingDistance;
}
void NavAgentManager::SetStoppingDistance(NavAgentId id, float distance) {
    _impl->Get(id).Params.StoppingDistance = std::max(0.0f, distance);
}
float NavAgentManager::Speed(NavAgentId id) const {
    return _impl->Get(id).Params.Speed;
}
void NavAgentManager::SetSpeed(NavAgentId id, float speed) {
    _impl->Get(id).Params.Speed = std::max(0.0f, speed);
}
float NavAgentManager::AngularSpeed(NavAgentId id) const {
    return _impl->Get(id).Params.AngularSpeed;
}
void NavAgentManager::SetAngularSpeed(NavAgentId id, float degreesPerSecond) {
    _impl->Get(id).Params.AngularSpeed = degreesPerSecond;
}
float NavAgentManager::Acceleration(NavAgentId id) const {
    return _impl->Get(id).Params.Acceleration;
}
// Kept at 0 or above because Steer takes the square root of a product with it; NaN ends up as 0
// too.
void NavAgentManager::SetAcceleration(NavAgentId id, float acceleration) {
    _impl->Get(id).Params.Acceleration = std::max(0.0f, acceleration);
}

glm::vec3 NavAgentManager::Velocity(NavAgentId id) const {
    return _impl->Get(id).Velocity;
}
void NavAgentManager::SetVelocity(NavAgentId id, glm::vec3 velocity) {
    _impl->Get(id).Velocity = velocity;
}
glm::vec3 NavAgentManager::DesiredVelocity(NavAgentId id) const {
    return _impl->Get(id).DesiredVelocity;
}
glm::vec3 NavAgentManager::NextPosition(NavAgentId id) const {
    return _impl->Get(id).Position();
}

// Unlike Warp this keeps path and velocity, and moves along the mesh from the present position, so
// a point across a wall is not reached.
void NavAgentManager::SetNextPosition(NavAgentId id, glm::vec3 position) {
    Agent& agent = _impl->Get(id);
    if (!agent.OnMesh) return;
    float target[3];
    Copy(target, position);
    agent.Corridor.movePosition(target, &_impl->Query, &agent.Filter);
}

float NavAgentManager::AreaCost(NavAgentId id, int area) const {
    return _impl->Get(id).Costs.AreaCost(area);
}
// Edits a copy and applies it through SetCosts, so Filter and UniformCosts follow. The present
// path is not searched again.
void NavAgentManager::SetAreaCost(NavAgentId id, int area, float cost) {
    Agent& agent = _impl->Get(id);
    NavQueryFilter costs = agent.Costs;
    costs.SetAreaCost(area, cost);
    SetCosts(agent, costs);
}
std::uint32_t NavAgentManager::AreaMask(NavAgentId id) const {
    return _impl->Get(id).Costs.AreaMask();
}
void NavAgentManager::SetAreaMask(NavAgentId id, std::uint32_t mask) {
    Agent& agent = _impl->Get(id);
    NavQueryFilter costs = agent.Costs;
    costs.SetAreaMask(mask);
    SetCosts(agent, costs);
}

void NavAgentManager::SetFilter(NavAgentId id, const NavQueryFilter& filter) {
    SetCosts(_impl->Get(id), filter);
}

bool NavAgentManager::UpdatePosition(NavAgentId id) const {
    return _impl->Get(id).UpdatePosition;
}
void NavAgentManager::SetUpdatePosition(NavAgentId id, bool value) {
    _impl->Get(id).UpdatePosition = value;
}
bool NavAgentManager::UpdateRotation(NavAgentId id) const {
    return _impl->Get(id).UpdateRotation;
}
void NavAgentManager::SetUpdateRotation(NavAgentId id, bool value) {
    _impl->Get(id).UpdateRotation = value;
}

}  // namespace engine
