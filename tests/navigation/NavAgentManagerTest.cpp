/*
 * Steps the agent manager by hand over the baked street, with no world or game objects around it,
 * and checks how agents are placed, sent off, stopped, kept apart and removed. SetDestination only
 * files a request; the search runs in a later Update, so an agent first reads as pending and then
 * has a path to walk. Reached puts the pending flag, the remaining distance and the velocity
 * together, and the loops call Update until it holds or a frame limit ends them. No manager is
 * shared between tests, so agents and costs never carry over.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Navigation/NavAgentManager.h"
#include "Engine/Navigation/NavMeshBaker.h"
#include "navigation/TestGeometry.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <memory>

namespace {

using engine::NavAgentId;
using engine::NavAgentManager;
using engine::NavMesh;
using engine::NavPathStatus;

// Fifty steps make one simulated second, so a limit of 3000 frames gives a walk 60 seconds.
constexpr float Step = 0.02f;

using navtest::StreetMesh;

using navtest::Horizontal;

// The velocity must be exactly zero, so an agent that is inside its stopping distance but still
// sliding does not count. An agent without a path has a remaining distance of 0, so it counts as
// soon as it stands still; the test of ResetPath relies on that.
bool Reached(const NavAgentManager& agents, NavAgentId id) {
    return !agents.PathPending(id) && agents.RemainingDistance(id) <= agents.StoppingDistance(id) &&
           glm::dot(agents.Velocity(id), agents.Velocity(id)) == 0.0f;
}

// Frames until the agent has reached its destination, or -1.
int RunUntilReached(NavAgentManager& agents, NavAgentId id, int maxFrames = 3000) {
    // Counting starts at 1 because the check follows the update: a result of 1 means one step was
    // enough, and callers can test for success with "greater than 0".
    for (int frame = 1; frame <= maxFrames; ++frame) {
        agents.Update(Step);
        if (Reached(agents, id)) return frame;
    }
    return -1;
}

// A walker asks for a new goal whenever its path reads as done; one found in a paused frame
// (no time) must already count its length, or a paused game would ask again every frame.
TEST(NavAgentManagerTest, PathFoundWithoutTimeIsNotReadAsReached) {
    NavAgentManager agents(StreetMesh(), 8);
    const NavAgentId id = agents.Add({30, 0, 5});
    ASSERT_TRUE(agents.SetDestination(id, {30, 0, 35}));
    // A step of no time still runs the search but moves nobody, so the whole way from z 5 to z 35
    // must be left: 30 m.
    agents.Update(0.0f);
    ASSERT_FALSE(agents.PathPending(id));
    EXPECT_NEAR(agents.RemainingDistance(id), 30.0f, 0.5f);
    EXPECT_FALSE(Reached(agents, id));
    EXPECT_GT(agents.DesiredVelocity(id).z, 0.0f);

    // Dropping the path drops the wish with it.
    agents.ResetPath(id);
    EXPECT_EQ(agents.DesiredVelocity(id), glm::vec3(0.0f));
}

// The straight line from (2, 10) to (40, 35) would enter the block at about x 9.6, z 15, so the
// agent can arrive only by a path that bends round it.
TEST(NavAgentManagerTest, AgentWalksToItsDestinationAndStandsWithZeroVelocity) {
    NavAgentManager agents(StreetMesh(), 8);
    const NavAgentId id = agents.Add({2, 0, 10});
    ASSERT_TRUE(agents.IsOnNavMesh(id));
    ASSERT_TRUE(agents.SetDestination(id, {40, 0, 35}));
    EXPECT_TRUE(agents.PathPending(id));
    // Infinity is above any stopping distance, so a caller who compares distances alone cannot
    // take a waiting agent for one that has arrived.
    EXPECT_EQ(agents.RemainingDistance(id), std::numeric_limits<float>::infinity());

    // Shows that the agent got there by walking: a jump to the goal would also end with zero
    // velocity and a right position.
    bool moved = false;
    for (int frame = 0; frame < 3000 && !Reached(agents, id); ++frame) {
        agents.Update(Step);
        if (!agents.PathPending(id) && glm::length(agents.Velocity(id)) > 1.0f) moved = true;
        const glm::vec3 p = agents.NextPosition(id);
        ASSERT_FALSE(p.x > 5.0f && p.x < 15.0f && p.z > 15.0f && p.z < 25.0f) << "walked into the block";
    }
    ASSERT_TRUE(Reached(agents, id));
    EXPECT_TRUE(moved);
    EXPECT_EQ(agents.PathStatus(id), NavPathStatus::Complete);
    EXPECT_LT(Horizontal(agents.NextPosition(id), {40, 0, 35}), 0.05f);
    EXPECT_EQ(agents.Velocity(id), glm::vec3(0.0f));
    EXPECT_EQ(agents.DesiredVelocity(id), glm::vec3(0.0f));
    // And it stays put.
    const glm::vec3 rest = agents.NextPosition(id);
    // One more simulated second. The position is compared exactly, so even a slow drift around the
    // goal fails.
    for (int frame = 0; frame < 50; ++frame) agents.Update(Step);
    EXPECT_EQ(agents.NextPosition(id), rest);
    EXPECT_EQ(agents.Velocity(id), glm::vec3(0.0f));
}

TEST(NavAgentManagerTest, StoppingDistanceAndSpeedShapeTheWalk) {
    NavAgentManager agents(StreetMesh(), 8);
    engine::NavAgentParams params;
    // With 3 m of stopping distance the walk to z 30 ends near z 27.
    params.StoppingDistance = 3.0f;
    params.Speed = 2.0f;
    const NavAgentId id = agents.Add({30, 0, 10}, params);
    ASSERT_TRUE(agents.SetDestination(id, {30, 0, 30}));
    float fastest = 0.0f;
    for (int frame = 0; frame < 3000 && !Reached(agents, id); ++frame) {
        agents.Update(Step);
        // The top speed has to be gathered on the way, since the agent stands at the end.
        // Comparing it with 2 from both sides shows that the limit is reached and not passed.
        fastest = std::max(fastest, glm::length(agents.Velocity(id)));
    }
    ASSERT_TRUE(Reached(agents, id));
    EXPECT_NEAR(Horizontal(agents.NextPosition(id), {30, 0, 30}), 3.0f, 0.05f);
    EXPECT_LE(agents.RemainingDistance(id), 3.0f);
    EXPECT_NEAR(fastest, 2.0f, 1e-4f);
}

TEST(NavAgentManagerTest, ResetPathAndStopBringVelocityToExactlyZero) {
    NavAgentManager agents(StreetMesh(), 8);
    const NavAgentId id = agents.Add({30, 0, 2});
    ASSERT_TRUE(agents.SetDestination(id, {30, 0, 38}));
    // After 1.2 simulated seconds the agent is at a walk; the assertion below makes sure there is
    // a speed to lose before the path is dropped.
    for (int frame = 0; frame < 60; ++frame) agents.Update(Step);
    ASSERT_GT(glm::length(agents.Velocity(id)), 1.0f);

    agents.ResetPath(id);
    EXPECT_FALSE(agents.HasPath(id));
    EXPECT_FALSE(agents.PathPending(id));
    EXPECT_EQ(agents.RemainingDistance(id), 0.0f);
    // The path is gone at once but the speed is not, so this waits up to 200 frames, 4 seconds,
    // for the agent to brake to zero.
    EXPECT_EQ(RunUntilReached(agents, id, 200) > 0, true) << "still sliding";

    ASSERT_TRUE(agents.SetDestination(id, {30, 0, 38}));
    for (int frame = 0; frame < 60; ++frame) agents.Update(Step);
    // Unlike ResetPath, stopping keeps the path, so the walk goes on after SetStopped(false)
    // without a new SetDestination.
    agents.SetStopped(id, true);
    for (int frame = 0; frame < 100; ++frame) agents.Update(Step);
    EXPECT_EQ(agents.Velocity(id), glm::vec3(0.0f));
    EXPECT_TRUE(agents.HasPath(id));
    agents.SetStopped(id, false);
    EXPECT_GT(RunUntilReached(agents, id), 0);
}

TEST(NavAgentManagerTest, EachAgentKeepsItsOwnMaskAndCosts) {
    NavAgentManager agents(StreetMesh(), 8);
    // The three start on the pavement between the block (up to x 15) and the road (from x 20) and
    // are all sent across to x 32. Only their own cost or mask makes their ways differ.
    const NavAgentId free = agents.Add({16, 0, 34});
    const NavAgentId careful = agents.Add({16, 0, 30});
    const NavAgentId kerbBound = agents.Add({16, 0, 26});
    // The road is 6 m wide, so at cost 20 going straight over weighs about 120. Walking from z 30
    // down to the crossing near z 4 and up again to z 26 adds only some 48 m, so the detour wins.
    agents.SetAreaCost(careful, navtest::Road, 20.0f);
    // This mask leaves out the crossing as well as the road, so the far side cannot be reached and
    // the path ends at the kerb.
    agents.SetAreaMask(kerbBound, engine::NavAreaBit(navtest::Walkable));
    EXPECT_EQ(agents.AreaCost(free, navtest::Road), 1.0f);
    EXPECT_THROW(agents.SetAreaCost(free, navtest::Road, 0.01f), engine::ArgumentOutOfRangeException);

    ASSERT_TRUE(agents.SetDestination(free, {32, 0, 34}));
    ASSERT_TRUE(agents.SetDestination(careful, {32, 0, 26}));
    ASSERT_TRUE(agents.SetDestination(kerbBound, {32, 0, 30}));
    // The lowest z tells the routes apart: the crossing lies at z 0 to 4, while a straight walk
    // stays near z 30. The start value of 100 is above all positions on these routes.
    float lowestCareful = 100.0f, lowestFree = 100.0f;
    for (int frame = 0; frame < 4000; ++frame) {
        agents.Update(Step);
        lowestCareful = std::min(lowestCareful, agents.NextPosition(careful).z);
        lowestFree = std::min(lowestFree, agents.NextPosition(free).z);
        // The kerb-bound agent can end the loop too, because a partial path counts as reached at
        // its own end and not at the goal asked for.
        if (Reached(agents, free) && Reached(agents, careful) && Reached(agents, kerbBound)) break;
    }
    EXPECT_EQ(agents.PathStatus(free), NavPathStatus::Complete);
    EXPECT_GT(lowestFree, 20.0f) << "the free agent crosses straight over";
    EXPECT_LT(lowestCareful, 6.0f) << "the careful agent walks down to the crossing";
    EXPECT_LT(Horizontal(agents.NextPosition(careful), {32, 0, 26}), 0.05f);
    EXPECT_EQ(agents.PathStatus(kerbBound), NavPathStatus::Partial);
    EXPECT_LT(agents.NextPosition(kerbBound).x, 20.0f);
    EXPECT_TRUE(Reached(agents, kerbBound));
}

TEST(NavAgentManagerTest, IterationBudgetSpreadsSearchesOverFrames) {
    // Builds a new manager for each budget, so both runs begin with the same 40 waiting requests,
    // and returns the frame in which the last one was answered, or -1.
    const auto framesUntilAllHavePaths = [](int budget) {
        NavAgentManager agents(StreetMesh(), 64);
        agents.SetIterationsPerFrame(budget);
        std::vector<NavAgentId> ids;
        // Ten rows of four, one metre apart. The division is done in integers: agent 7 stands at x
        // 1 + 3 = 4 and z 1 + 1 = 2.
        for (int i = 0; i < 40; ++i) {
            ids.push_back(
                agents.Add({1.0f + static_cast<float>(i % 4), 0, 1.0f + static_cast<float>(i / 4)}));
            agents.SetDestination(ids.back(), {44, 0, 38});
        }
        for (int frame = 1; frame < 10000; ++frame) {
            agents.Update(Step);
            if (std::none_of(ids.begin(), ids.end(), [&](NavAgentId id) { return agents.PathPending(id); }))
                return frame;
        }
        return -1;
    };
    const int generous = framesUntilAllHavePaths(10000);
    const int tight = framesUntilAllHavePaths(2);
    EXPECT_GT(generous, 0);
    // A ratio and not a frame count, so the test does not depend on how many iterations one search
    // takes.
    EXPECT_GT(tight, generous * 3);
}

TEST(NavAgentManagerTest, WarpPlacementAndStaleHandles) {
    NavAgentManager agents(StreetMesh(), 2);
    // Adding an agent off the mesh still gives a live handle that uses up one of the two places;
    // it only refuses destinations until Warp puts it on the mesh.
    const NavAgentId inside = agents.Add({10, 0, 20});
    EXPECT_FALSE(agents.IsOnNavMesh(inside)) << "the middle of the block is off the mesh";
    EXPECT_FALSE(agents.SetDestination(inside, {40, 0, 30}));
    ASSERT_TRUE(agents.Warp(inside, {40, 0.5f, 30}));
    EXPECT_TRUE(agents.IsOnNavMesh(inside));
    EXPECT_NEAR(agents.NextPosition(inside).y, 0.0f, 0.3f);
    EXPECT_FALSE(agents.SetDestination(inside, {40, 30, 30})) << "far above the mesh";

    const NavAgentId other = agents.Add({30, 0, 30});
    // Both places are taken now, so a third agent is refused until one is removed.
    EXPECT_THROW(agents.Add({30, 0, 30}), engine::InvalidOperationException);
    agents.Remove(other);
    EXPECT_FALSE(agents.IsAlive(other));
    EXPECT_THROW(agents.Velocity(other), engine::InvalidOperationException);
    // The freed index is given out again, yet the old handle stays dead. A handle is therefore
    // more than its index, and comparing indices alone would mix the two agents up.
    const NavAgentId reused = agents.Add({30, 0, 30});
    EXPECT_EQ(reused.Index, other.Index);
    EXPECT_FALSE(agents.IsAlive(other));
    EXPECT_TRUE(agents.IsAlive(reused));
    EXPECT_EQ(agents.Count(), 2);
}

TEST(NavAgentManagerTest, CrowdedAgentsAllArriveWithoutOverlapping) {
    NavAgentManager agents(StreetMesh(), 32);
    std::vector<NavAgentId> ids;
    for (int i = 0; i < 10; ++i) {
        // Starts run from z 5 to z 32 and goals the other way, from z 35 to z 8: the first agent
        // goes from 5 to 35, the last from 32 to 8. Their ways cross, so they have to avoid each
        // other.
        const float z = 5.0f + 3.0f * static_cast<float>(i);
        ids.push_back(agents.Add({28, 0, z}));
        agents.SetStoppingDistance(ids.back(), 0.5f);
        agents.SetDestination(ids.back(), {44, 0, 40.0f - z});
    }
    float closest = 100.0f;
    int frame = 0;
    for (; frame < 5000; ++frame) {
        agents.Update(Step);
        // Takes each pair once, 45 pairs for ten agents, and keeps the smallest distance of the
        // whole run, since agents could pass through each other and still arrive well apart.
        for (std::size_t a = 0; a < ids.size(); ++a) {
            for (std::size_t b = a + 1; b < ids.size(); ++b) {
                closest =
                    std::min(closest, glm::length(agents.NextPosition(ids[a]) - agents.NextPosition(ids[b])));
            }
        }
        // Leaving here keeps the frame number below 5000; if somebody never arrives the loop runs
        // out at 5000 and the check below fails.
        if (std::all_of(ids.begin(), ids.end(), [&](NavAgentId id) { return Reached(agents, id); })) break;
    }
    EXPECT_LT(frame, 5000);
    EXPECT_GT(closest, 0.4f) << "avoidance keeps agents apart";
}

}  // namespace
