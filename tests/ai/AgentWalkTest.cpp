/*
 * Runs a walker over the navigation mesh and checks the loop that moves it: at rest it asks its
 * providers for a destination, the agent plans a path there, and the body follows and turns to
 * face the way. FixedDestination counts how often it was asked, which lets the tests tell when a
 * question was put and not just where the walker went. Time passes in frames of a fiftieth of a
 * second, so 50 frames make one second. The last test looks up agent types and sets the search
 * budget without any walker.
 */
#include "WalkerFixture.h"

#include "Plugins/App/AI/Movement/Agents.h"
#include "Plugins/App/AI/Movement/Destinations/PathDestinationProvider.h"
#include "Plugins/App/AI/Movement/NavMeshSettings.h"

#include "Engine/Core/Errors.h"

namespace ai_test {
namespace {

TEST_F(WalkerTest, BodyFollowsTheAgentToEachDestinationAndFacesTheWay) {
    FixedDestination* fixed = nullptr;
    MakeWalker({30, 0, 5}, [&](engine::GameObject& d) {
        fixed = &Under<FixedDestination>(d, "Fixed", glm::vec3(30, 0, 35));
    });
    Frames(60);
    EXPECT_GT(body->Position().z, 7.0f) << "the body moves, not only the plan";
    EXPECT_GT(glm::dot(npc->GetTransform().Forward(), glm::vec3(0, 0, 1)), 0.99f);
    EXPECT_GT(walk->RelativeVelocity().z, 1.0f);
    EXPECT_NEAR(walk->RelativeVelocity().x, 0.0f, 0.05f);
    EXPECT_EQ(fixed->Asked, 1) << "asked once, at rest";
    Frames(600);
    EXPECT_LT(Horizontal(body->Position(), {30, 0, 35}), 0.1f);
    // A lower bound, because a walker standing at its goal is at rest and may be asked again on
    // later frames.
    EXPECT_GE(fixed->Asked, 2) << "asked again once there";
}

TEST_F(WalkerTest, ADestinationIsAskedForOnlyAtRest) {
    FixedDestination* fixed = nullptr;
    // A provider without a point leaves the walker at rest, so it goes on being asked.
    MakeWalker({30, 0, 5},
               [&](engine::GameObject& d) { fixed = &Under<FixedDestination>(d, "Fixed", std::nullopt); });
    Frames(2);
    const int asked = fixed->Asked;
    EXPECT_GT(asked, 0);
    // Path done but still sliding: no new destination until it stops.
    agent->SetVelocity({0.5f, 0, 0});
    world.RunFrame(1.0f / 50.0f);
    EXPECT_EQ(fixed->Asked, asked);
    // Lets the slide run out, for at most 100 frames or 2 s. The frame that brings the velocity to
    // zero need not ask yet, so one more is run after the check.
    for (int i = 0; i < 100 && agent->Velocity() != glm::vec3(0.0f); ++i) world.RunFrame(1.0f / 50.0f);
    ASSERT_EQ(agent->Velocity(), glm::vec3(0.0f));
    world.RunFrame(1.0f / 50.0f);
    EXPECT_GT(fixed->Asked, asked);
}

TEST_F(WalkerTest, PointsTooFarFromTheMeshAreSkippedForTheNextProvider) {
    MakeWalker({30, 0, 5}, [&](engine::GameObject& d) {
        Under<FixedDestination>(d, "Nothing", std::nullopt);
        Under<FixedDestination>(d, "OffMesh", glm::vec3(57, 0, 20));  // 12 m past the east edge
        Under<FixedDestination>(d, "Near", glm::vec3(53, 0, 20));     // 8 m past it
    });
    glm::vec3 destination{1.0f};
    // The providers are tried in order: Nothing has no point, OffMesh is 12 m out and refused, and
    // Near at x 53 is brought back to the edge at x 45. The accepted distance thus lies between 8
    // and 12 m.
    ASSERT_TRUE(provider->TryGetDestination(destination));
    EXPECT_NEAR(destination.x, 45.0f, 0.01f);
    EXPECT_NEAR(destination.z, 20.0f, 0.5f);
}

TEST_F(WalkerTest, OnlyTheActiveBehavioursProvidersAreAsked) {
    FixedDestination* fixed = nullptr;
    MakeWalker({30, 0, 5}, [&](engine::GameObject& d) {
        fixed = &Under<FixedDestination>(d, "Fixed", glm::vec3(30, 0, 35));
    });
    // The destination was already taken while the walker was being made, so the walk still runs to
    // its end; switching the object off only stops new questions.
    provider->GetGameObject().SetActive(false);
    const int asked = fixed->Asked;
    Frames(900);
    EXPECT_LT(Horizontal(body->Position(), {30, 0, 35}), 0.1f);
    EXPECT_EQ(fixed->Asked, asked) << "at rest, but nobody active to ask";
}

TEST_F(WalkerTest, SlowWishLeavesTheFacingAlone) {
    MakeWalker({30, 0, 5},
               [&](engine::GameObject& d) { Under<FixedDestination>(d, "Fixed", glm::vec3(40, 0, 5)); });
    agent->SetSpeed(0.09f);
    agent->ResetPath();  // the first path was planned at the default speed
    Frames(100);
    // Two seconds at 0.09 m/s give about 0.18 m, so 0.05 m is enough to show that it moved. The
    // goal lies along +x while the walker faces +z, so an unchanged rotation shows that it did not
    // turn to the way.
    EXPECT_GT(body->Position().x, 30.05f);
    EXPECT_EQ(npc->GetTransform().Rotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(WalkerTest, TurningIsCappedByTheAgentsAngularSpeed) {
    MakeWalker({30, 0, 5},
               [&](engine::GameObject& d) { Under<FixedDestination>(d, "Fixed", glm::vec3(30, 0, -0.0f)); });
    // Behind it: a half turn at 120 degrees a second takes 1.5 s.
    agent->SetAngularSpeed(120.0f);
    Frames(25);  // half a second
    // The walker starts with the identity rotation, so the angle of its rotation is the turn made
    // so far.
    const float turned = glm::degrees(glm::angle(npc->GetTransform().Rotation()));
    // Half a second at 120 degrees a second allows 60 degrees, or 61 with slack; the lower bound
    // of 20 leaves time to get going.
    EXPECT_GT(turned, 20.0f);
    EXPECT_LE(turned, 61.0f);
}

TEST_F(WalkerTest, SwitchingTheWalkOffStopsTheAgentWhereTheBodyIs) {
    MakeWalker({30, 0, 5},
               [&](engine::GameObject& d) { Under<FixedDestination>(d, "Fixed", glm::vec3(30, 0, 35)); });
    Frames(30);
    walk->SetEnabled(false);
    EXPECT_TRUE(agent->IsStopped());
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->Velocity(), glm::vec3(0.0f));
    // The agent is put back at the body, so that the next path starts from where the person really
    // stands.
    EXPECT_LT(Horizontal(agent->NextPosition(), body->Position()), 0.01f);
    const glm::vec3 stoppedAt = body->Position();
    Frames(20);
    EXPECT_LT(Horizontal(body->Position(), stoppedAt), 1e-3f);
    // The path is gone, so the walker has to get a destination again before it moves; the 0.4 s
    // below must cover that and half a metre of walking.
    walk->SetEnabled(true);
    EXPECT_FALSE(agent->IsStopped());
    Frames(20);
    EXPECT_GT(body->Position().z, stoppedAt.z + 0.5f);
}

TEST_F(WalkerTest, PathProviderWalksItsRouteThenStays) {
    game::PathDestinationProvider* path = nullptr;
    MakeWalker({30, 0, 5}, [&](engine::GameObject&) {
        // On the person: its position is the walker's.
        path = &Under<game::PathDestinationProvider>(provider->GetGameObject(), "Path");
    });
    path->GetTransform().SetParent(&npc->GetTransform(), false);
    const glm::vec3 route[] = {{30, 3, 8}, {35, 0, 8}};  // the height of a point does not count
    path->FollowPath(route);
    Frames(150);
    // 2 is one past the last index of the two points, so the route is done. From then on the
    // provider answers with its own position, which is the walker's, and so keeps him there.
    EXPECT_EQ(path->NextPointIndex(), 2);
    glm::vec3 destination{0.0f};
    EXPECT_TRUE(path->TryGetDestination(destination));
    EXPECT_EQ(destination, path->GetTransform().Position());
}

TEST_F(WalkerTest, AgentTypesByNameAndTheSearchBudget) {
    EXPECT_EQ(game::Agents::TypeNameToId(world, "Humanoid"), 0);
    // Caught by hand because the text of the exception is checked as well as its type.
    try {
        game::Agents::TypeNameToId(world, "Tank");
        ADD_FAILURE() << "no throw";
    } catch (const engine::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Agent type Tank does not exist.");
    }
    EXPECT_EQ(game::AgentType{}.GetValues(world), std::vector<std::string>{"Humanoid"});
    // Adding the component is enough, no frame is run: the 7 must reach both the navigation as a
    // whole and the agents of type 0, the Humanoid.
    world.CreateGameObject("Settings").AddComponent<game::NavMeshSettings>(7);
    EXPECT_EQ(navigation.IterationsPerFrame(), 7);
    EXPECT_EQ(navigation.Agents(0).IterationsPerFrame(), 7);
}

}  // namespace
}  // namespace ai_test
