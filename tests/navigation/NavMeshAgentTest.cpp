/*
 * Runs agent components in a real world, where RunFrame steps the simulation and carries the
 * result over to the object's transform. A component takes its place on a mesh when it is added or
 * enabled and gives it up when disabled, so a system with a mesh has to exist first. The tests
 * follow agents through that cycle: walking, planning only, switched off and on, turned away, and
 * kept off while meshes are exchanged. Failures that do not throw are read from the log through a
 * listener.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshBaker.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "navigation/TestGeometry.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>

namespace {

using engine::NavMeshAgent;

using navtest::Horizontal;

// Gives each test a fresh world with one street mesh that has room for 16 agents.
class NavMeshAgentTest : public ::testing::Test {
protected:
    // The rethrow switch belongs to World as a whole and not to one world, so the destructor turns
    // it off again; otherwise it would stay on for the tests that run afterwards.
    NavMeshAgentTest() : _navigation(_world, navtest::StreetAreas()) {
        engine::World::SetRethrowExceptions(true);
        _navigation.AddMesh(std::make_unique<engine::NavMesh>(engine::BakeNavMeshData(navtest::Street(), {}),
                                                              engine::NavAgentType{}),
                            16);
    }
    ~NavMeshAgentTest() override { engine::World::SetRethrowExceptions(false); }

    // The position is set before the component is added, because adding it places the agent on the
    // mesh at the object's position. The world keeps the object; the caller gets a reference.
    NavMeshAgent& Walker(glm::vec3 at) {
        engine::GameObject& object = _world.CreateGameObject("Walker");
        object.GetTransform().SetPosition(at);
        return object.AddComponent<NavMeshAgent>();
    }

    // Frames until the agent rests at its destination, or -1.
    int RunUntilAtRest(NavMeshAgent& agent, int maxFrames = 2000) {
        // At 60 frames a second the default limit is about 33 seconds. The stopping distance is
        // part of the check, so an agent told to stop short counts as at rest there.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            _world.RunFrame(1.0f / 60.0f);
            if (!agent.PathPending() && agent.RemainingDistance() <= agent.StoppingDistance() &&
                agent.Velocity() == glm::vec3(0.0f)) {
                return frame;
            }
        }
        return -1;
    }

    // The order of these two matters: the navigation system is built from the world, so the world
    // must be constructed first and destroyed last.
    engine::World _world;
    engine::NavigationSystem _navigation;
};

TEST_F(NavMeshAgentTest, MovesAndTurnsItsObjectToTheDestinationOncePerFrame) {
    NavMeshAgent& agent = Walker({30, 0, 5});
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({30, 0, 35}));
    for (int frame = 0; frame < 30; ++frame) _world.RunFrame(1.0f / 60.0f);
    // A reference, so the check after the walk reads the final position through it.
    const engine::Transform& transform = agent.GetTransform();
    EXPECT_GT(transform.Position().z, 5.5f);
    // The dot product of two unit vectors is above 0.99 only within about 8 degrees of the +z
    // direction.
    EXPECT_GT(glm::dot(transform.Forward(), glm::vec3(0, 0, 1)), 0.99f) << "faces where it walks";
    ASSERT_GT(RunUntilAtRest(agent), 0);
    EXPECT_LT(Horizontal(transform.Position(), {30, 0, 35}), 0.05f);
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
}

TEST_F(NavMeshAgentTest, PlanOnlyAgentLeavesItsObjectWhereItIs) {
    NavMeshAgent& agent = Walker({30, 0, 5});
    agent.SetUpdatePosition(false);
    agent.SetUpdateRotation(false);
    ASSERT_TRUE(agent.SetDestination({30, 0, 35}));
    for (int frame = 0; frame < 60; ++frame) _world.RunFrame(1.0f / 60.0f);
    // Compared exactly: the simulated agent walks on past z 6 while the object is not moved or
    // turned at all. The two positions drift apart, and NextPosition is the one to read for the
    // plan.
    EXPECT_EQ(agent.GetTransform().Position(), glm::vec3(30, 0, 5));
    EXPECT_EQ(agent.GetTransform().Rotation(), glm::quat(1, 0, 0, 0));
    EXPECT_GT(agent.NextPosition().z, 6.0f);
    EXPECT_GT(agent.DesiredVelocity().z, 0.5f);
}

TEST_F(NavMeshAgentTest, ReEnablingPlacesTheAgentWhereTheObjectNowIsAndKeepsItsSettings) {
    NavMeshAgent& agent = Walker({30, 0, 5});
    // These settings have to outlast the time the agent is off the mesh; speed and road cost are
    // read back below, and the stopping distance shows in where the last walk ends.
    agent.SetSpeed(1.5f);
    agent.SetAreaCost(navtest::Road, 5.0f);
    agent.SetStoppingDistance(1.0f);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
    std::string logged;
    // The listener writes into a local string, so it has to be taken out again before the test
    // returns.
    engine::log::SetListener(
        [&](engine::log::Level, std::string_view, std::string_view message) { logged = message; });
    EXPECT_FALSE(agent.SetDestination({40, 0, 30}));
    engine::log::SetListener({});
    EXPECT_NE(logged.find("SetDestination"), std::string::npos);

    // Moved while disabled: the agent must start from this new place and not from where it left
    // the mesh.
    agent.GetTransform().SetPosition({40, 0, 10});
    agent.SetEnabled(true);
    ASSERT_TRUE(agent.IsOnNavMesh());
    EXPECT_LT(Horizontal(agent.NextPosition(), {40, 0, 10}), 0.01f);
    EXPECT_EQ(agent.Speed(), 1.5f);
    EXPECT_EQ(agent.GetAreaCost(navtest::Road), 5.0f);
    ASSERT_TRUE(agent.SetDestination({40, 0, 20}));
    ASSERT_GT(RunUntilAtRest(agent), 0);
    // It rests 1 m short of z 20, so the stopping distance set before the pause still holds.
    EXPECT_NEAR(Horizontal(agent.GetTransform().Position(), {40, 0, 20}), 1.0f, 0.05f);
}

TEST_F(NavMeshAgentTest, SystemAnswersAgentTypesAreasAndSamples) {
    EXPECT_EQ(engine::NavigationSystem::Find(_world), &_navigation);
    // Ids count the meshes in the order they were added, so the only one has id 0, an unknown name
    // gives -1, and Mesh(1) is already out of range.
    EXPECT_EQ(_navigation.AgentTypeId("Humanoid"), 0);
    EXPECT_EQ(_navigation.AgentTypeId("Tank"), -1);
    EXPECT_EQ(_navigation.AreaNameToIndex("Road"), navtest::Road);
    engine::NavMeshHit hit;
    EXPECT_TRUE(_navigation.SamplePosition({40, 0, 30}, hit, 1.0f, engine::NavAllAreas));
    EXPECT_THROW(_navigation.Mesh(1), engine::ArgumentOutOfRangeException);
    // A world takes one navigation system; a second for the same world is refused.
    EXPECT_THROW(engine::NavigationSystem(_world, navtest::StreetAreas()), engine::InvalidOperationException);

    // An agent of a type without a mesh stays off, with an error in the log.
    engine::GameObject& object = _world.CreateGameObject("Tank");
    int errors = 0;
    // Set before the component is added, because the error is logged during AddComponent. The
    // comparison adds 1 for an error and 0 for other levels.
    engine::log::SetListener([&](engine::log::Level level, std::string_view, std::string_view) {
        errors += level == engine::log::Level::Error;
    });
    NavMeshAgent& tank = object.AddComponent<NavMeshAgent>(3);
    engine::log::SetListener({});
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(tank.IsOnNavMesh());
}

// A full mesh turns the agent away with an error; it stays off, and the world can still end
// after the navigation system has gone.
TEST(NavMeshAgentCapacityTest, AnAgentTurnedAwayByAFullMeshStaysOffAndOutlivesTheSystem) {
    engine::World world;
    // Held by pointer so that the test can end the system while the world and its agents still
    // live.
    auto navigation = std::make_unique<engine::NavigationSystem>(world, navtest::StreetAreas());
    navigation->AddMesh(std::make_unique<engine::NavMesh>(engine::BakeNavMeshData(navtest::Street(), {}),
                                                          engine::NavAgentType{}),
                        1);
    // Both walkers stand on the same valid spot, so only the single place on this mesh can turn
    // the second one away.
    const auto walker = [&](const char* name) -> NavMeshAgent& {
        engine::GameObject& object = world.CreateGameObject(name);
        object.GetTransform().SetPosition({30, 0, 5});
        return object.AddComponent<NavMeshAgent>();
    };
    NavMeshAgent& first = walker("First");
    int errors = 0;
    engine::log::SetListener([&](engine::log::Level level, std::string_view, std::string_view) {
        errors += level == engine::log::Level::Error;
    });
    NavMeshAgent& second = walker("Second");
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(second.IsOnNavMesh());
    EXPECT_FALSE(second.SetDestination({30, 0, 35}));

    second.SetEnabled(false);  // leaves the first where it is
    EXPECT_TRUE(first.IsOnNavMesh());
    // The place changes hands here: the first gives it up, the second takes it, and the first then
    // finds the mesh full when it comes back.
    first.SetEnabled(false);
    second.SetEnabled(true);
    EXPECT_TRUE(second.IsOnNavMesh()) << "takes the freed place";
    first.SetEnabled(true);
    engine::log::SetListener({});
    EXPECT_FALSE(first.IsOnNavMesh());
    EXPECT_EQ(errors, 3);  // the failed SetDestination and the second turn-away
    navigation.reset();    // the world's end then disables both
}

// A scene that goes takes its meshes along, so the next one can bring the same agent types.
TEST_F(NavMeshAgentTest, MeshesClearOnlyOnceNoAgentIsOnThem) {
    NavMeshAgent& agent = Walker({30, 0, 5});
    ASSERT_TRUE(agent.IsOnNavMesh());
    // The refusal leaves the mesh in place, as the count shows, so the agent on it stays valid.
    EXPECT_THROW(_navigation.ClearMeshes(), engine::InvalidOperationException);
    EXPECT_EQ(_navigation.AgentTypeCount(), 1);

    agent.SetEnabled(false);
    _navigation.ClearMeshes();
    EXPECT_EQ(_navigation.AgentTypeCount(), 0);
    EXPECT_EQ(_navigation.AgentTypeId("Humanoid"), -1);
    // After clearing, ids start at 0 again. The agent kept its type while it was off, so enabling
    // it puts it on the new mesh.
    EXPECT_EQ(_navigation.AddMesh(std::make_unique<engine::NavMesh>(
                                      engine::BakeNavMeshData(navtest::Street(), {}), engine::NavAgentType{}),
                                  16),
              0);
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.IsOnNavMesh());
}

}  // namespace
