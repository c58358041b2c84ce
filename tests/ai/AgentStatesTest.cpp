/*
 * Checks the components that react to a walker's state: speed, area cost, path resets, turning and
 * the providers of destinations. Each test builds a walker with MakeWalker, whose hooks attach the
 * components under test while the walker is being put together. It then moves the machine by
 * trigger or hands the memory a source, and reads the result from the agent, the body or a
 * provider asked directly. Frames are run where the result needs time, such as a path search, a
 * period or a turn.
 */
#include "WalkerFixture.h"

#include "Plugins/App/AI/Movement/AgentStateComponents.h"
#include "Plugins/App/AI/Movement/Destinations/StateDestinationProviders.h"
#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/City/WalkingArea.h"

#include "Engine/Core/Errors.h"

namespace ai_test {
namespace {

using game::Team;

struct AgentStatesTest : WalkerTest {
    // Ally is the one team given a priority here, for the tests that hand an Ally person to
    // TrySetSource.
    game::DangerMemory::Settings AllyIsAnAggressor() {
        game::DangerMemory::Settings settings;
        settings.priorities = {{Team::Ally, 1}};
        return settings;
    }

    // Like MakePerson, but with the Player component on the same object. The position is set after
    // Instantiate returns, and the zero-length frame lets whatever follows the transform catch up
    // without any time passing.
    game::Character& Player(glm::vec3 at) {
        engine::GameObject& object = world.Instantiate([](engine::World& w) -> engine::GameObject& {
            engine::GameObject& p = w.CreateGameObject("Player");
            p.AddComponent<game::Character>().SetInitialTeam(Team::Ally);
            p.AddComponent<game::Player>();
            return p;
        });
        object.GetTransform().SetPosition(at);
        world.RunFrame(0.0f);
        return *object.GetComponent<game::Character>();
    }
};

TEST_F(AgentStatesTest, SpeedAndAreaCostFollowTheState) {
    MakeWalker({30, 0, 5}, {}, [&](engine::GameObject&) {
        Under<game::AgentStateSpeed>(calm->GetGameObject(), "Stroll", 1.2f);
        Under<game::AgentStateSpeed>(flee->GetGameObject(), "Run", 4.0f);
        Under<game::AgentStateAreaCost>(flee->GetGameObject(), "Cross", "Road", 1.0f);
        flee->AddTransition(&dangerTrigger, flee);
    });
    agent->SetAreaCost(navtest::Road, 8.0f);  // before the cost component saw it: not its initial cost
    EXPECT_EQ(agent->Speed(), 1.2f);          // the first entry into Calm reached the listener

    // Made again so the area cost records the designer's road cost when created.
    world.Destroy(npc->GetGameObject());
    world.RunFrame(0.0f);
    MakeWalker(
        {30, 0, 5}, [&](engine::GameObject&) {},
        [&](engine::GameObject&) {
            // Has to come before the AgentStateAreaCost below: the 8 found at its creation is what
            // leaving Flee and Initialize put back later.
            agent->SetAreaCost(navtest::Road, 8.0f);
            Under<game::AgentStateSpeed>(flee->GetGameObject(), "Run", 4.0f);
            Under<game::AgentStateAreaCost>(flee->GetGameObject(), "Cross", "Road", 1.0f);
            // The fixture gives Flee no transition to itself; with this one a second danger
            // trigger leaves the state and enters it again.
            flee->AddTransition(&dangerTrigger, flee);
        });
    // The road cost goes from 8 to 1 on entering Flee, is 1 again after the self transition, and
    // returns to 8 in Calm.
    fsa->Trigger(&dangerTrigger);
    EXPECT_EQ(agent->Speed(), 4.0f);
    EXPECT_EQ(agent->GetAreaCost(navtest::Road), 1.0f);
    fsa->Trigger(&dangerTrigger);  // out, then in: still the state's cost
    EXPECT_EQ(agent->GetAreaCost(navtest::Road), 1.0f);
    fsa->Trigger(&calmTrigger);
    EXPECT_EQ(agent->GetAreaCost(navtest::Road), 8.0f);
    EXPECT_EQ(agent->Speed(), 4.0f) << "leaving does not restore the speed";

    // In a car the agent is off: nothing changes, but a respawn restores the cost.
    agent->SetEnabled(false);
    // The machine still enters Flee, but with the agent disabled the cost stays at 8 instead of
    // dropping to 1.
    fsa->Trigger(&dangerTrigger);
    EXPECT_EQ(agent->GetAreaCost(navtest::Road), 8.0f);
    agent->SetEnabled(true);
    // 3 is neither the recorded 8 nor Flee's 1, so reading 8 afterwards can only be the work of
    // Initialize.
    agent->SetAreaCost(navtest::Road, 3.0f);
    npc->GetComponentInChildren<game::AgentStateAreaCost>()->Initialize();
    EXPECT_EQ(agent->GetAreaCost(navtest::Road), 8.0f);
}

// The walker is never sent into Flee, so the throw shows that the name is looked up while the
// component is being created, not on first entry. It comes out of the hook and through MakeWalker.
TEST_F(AgentStatesTest, UnknownAreaNameIsRefusedWhenCreated) {
    EXPECT_THROW(MakeWalker({30, 0, 5}, {},
                            [&](engine::GameObject&) {
                                Under<game::AgentStateAreaCost>(flee->GetGameObject(), "Cross", "Lava", 1.0f);
                            }),
                 engine::ArgumentException);
}

TEST_F(AgentStatesTest, FleePointIsAwayFromTheAggressorAndOnlyInItsState) {
    game::FarPointStateDestinationProvider* far = nullptr;
    MakeWalker(
        {30, 0, 20},
        [&](engine::GameObject&) {
            far = &world.CreateGameObject("Far", &flee->GetTransform())
                       .AddComponent<game::FarPointStateDestinationProvider>(glm::vec2(10.0f, 12.0f));
        },
        {}, AllyIsAnAggressor());
    game::Character& player = MakePerson("Shooter", Team::Ally, {30, 0, 10});
    memoryOf->TrySetSource(&player);
    glm::vec3 point{0.0f};
    EXPECT_FALSE(far->TryGetDestination(point)) << "calm: not its state";
    fsa->Trigger(&dangerTrigger);
    ASSERT_TRUE(far->TryGetDestination(point));
    // The shooter is at z 10 and the walker at z 20, so away means straight along +z: x stays the
    // same and z grows by the 10 to 12 m given to the provider.
    EXPECT_NEAR(point.x, agent->NextPosition().x, 1e-4f);
    EXPECT_GE(point.z - agent->NextPosition().z, 10.0f);
    EXPECT_LE(point.z - agent->NextPosition().z, 12.0f);

    // Right on top of him: no way is away, so he stays.
    player.GetTransform().SetPosition(agent->NextPosition() + glm::vec3(0, 2, 0));
    // The shooter is 2 m above the walker, and a difference in height gives no direction to flee
    // in.
    ASSERT_TRUE(far->TryGetDestination(point));
    EXPECT_EQ(point, agent->NextPosition());

    // Nobody to flee from: some way, at the distance asked.
    player.SetHealth(0.0f);
    ASSERT_TRUE(far->TryGetDestination(point));
    // 11 give or take 1.01 is the range of 10 to 12 m with a centimetre of slack; the direction is
    // left open.
    EXPECT_NEAR(Horizontal(point, agent->NextPosition()), 11.0f, 1.01f);
}

TEST_F(AgentStatesTest, AggressorProviderGoesForTheAggressorOrThePlayer) {
    // This test does not hand the player to the memory, so the first answer below is the fallback
    // to the player and not an aggressor.
    Player({40, 0, 30});
    game::AggressorStateDestinationProvider* chase = nullptr;
    MakeWalker(
        {30, 0, 20},
        [&](engine::GameObject&) {
            chase = &world.CreateGameObject("Chase", &calm->GetTransform())
                         .AddComponent<game::AggressorStateDestinationProvider>();
        },
        {}, AllyIsAnAggressor());
    glm::vec3 point{0.0f};
    ASSERT_TRUE(chase->TryGetDestination(point));
    EXPECT_EQ(point, glm::vec3(40, 0, 30));
    game::Character& rival = MakePerson("Rival", Team::Ally, {35, 0, 5});
    // From here the memory has a source, which wins although the player is still in the world.
    memoryOf->TrySetSource(&rival);
    ASSERT_TRUE(chase->TryGetDestination(point));
    EXPECT_EQ(point, glm::vec3(35, 0, 5));
}

TEST_F(AgentStatesTest, EmptyWalkingAreaIsSkippedForTheNextProvider) {
    engine::GameObject& area = world.CreateGameObject("Area");
    area.GetTransform().SetPosition({300, 0, 300});  // far off the mesh: no points
    ASSERT_EQ(area.AddComponent<game::WalkingArea>(glm::vec3(0.0f)).PointsCount(), 0);
    // The area provider is added first, so getting the Fallback's point shows that an empty area
    // declines instead of answering with some point of its own.
    MakeWalker({30, 0, 20}, [&](engine::GameObject& d) {
        Under<game::WalkingAreaRandomStateDestinationProvider>(d, "Area");
        Under<FixedDestination>(d, "Fallback", glm::vec3(30, 0, 30));
    });
    glm::vec3 point{0.0f};
    ASSERT_TRUE(provider->TryGetDestination(point));
    EXPECT_LT(Horizontal(point, {30, 0, 30}), 0.01f);
}

TEST_F(AgentStatesTest, ChaserFacesItsAggressorAndReplansEachPeriod) {
    MakeWalker(
        {30, 0, 20}, {},
        [&](engine::GameObject& b) {
            b.AddComponent<game::AgentStateRotationTowardsAggressor>(10.0f).AddAcceptedState(calm);
            b.AddComponent<game::PeriodicAgentPathResetState>(0.5f).AddAcceptedState(calm);
        },
        AllyIsAnAggressor());
    game::Character& player = MakePerson("Shooter", Team::Ally, {38, 0, 20});  // 8 m east
    memoryOf->TrySetSource(&player);
    ASSERT_TRUE(agent->SetDestination({30, 0, 35}));
    // At 50 frames a second, 24 frames are 0.48 s; the next one reaches the 0.5 s period.
    Frames(24);
    EXPECT_TRUE(agent->HasPath()) << "not yet half a second";
    Frames(1);
    EXPECT_FALSE(agent->HasPath()) << "dropped at the period";
    // A quarter turn at the agent's 120 degrees a second is done within a second.
    agent->SetSpeed(0.0f);
    Frames(60);
    glm::vec3 toPlayer = player.GetTransform().Position() - body->Position();
    // Only the heading counts, so the height difference is taken out before normalizing. A dot
    // product of 0.999 allows an error of about 2.6 degrees.
    toPlayer.y = 0.0f;
    EXPECT_GT(glm::dot(npc->GetTransform().Forward(), glm::normalize(toPlayer)), 0.999f);

    // Out of reach: no more turning.
    player.GetTransform().SetPosition({30, 0, 0});
    const glm::quat facing = npc->GetTransform().Rotation();
    // The player is now about 20 m away, twice the 10 m given to the rotation component.
    Frames(10);
    EXPECT_EQ(npc->GetTransform().Rotation(), facing);
}

// With the search budget at one iteration a frame a long path takes many frames: resets every
// tenth of a second must not start it over each time.
TEST_F(AgentStatesTest, PeriodicResetLetsAWaitingSearchFinish) {
    navigation.SetIterationsPerFrame(1);
    MakeWalker({2, 0, 2}, {}, [&](engine::GameObject& b) {
        b.AddComponent<game::PeriodicAgentPathResetState>(0.1f).AddAcceptedState(calm);
    });
    ASSERT_TRUE(agent->SetDestination({40, 0, 38}));
    int frames = 0;
    // A reset comes due every 5 frames, far more often than this search can finish. The cap of 500
    // frames, or 10 s, makes a search that never ends fail the test instead of hanging it.
    while (!agent->HasPath() && frames < 500) {
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(agent->HasPath()) << "still searching after " << frames << " frames";
}

// Entering its state from another drops the path, so that state's providers pick the next goal;
// coming back into it from itself, or entering another state, keeps the walk going.
TEST_F(AgentStatesTest, EnteringTheStateFromAnotherDropsThePathAndNothingElseDoes) {
    MakeWalker({30, 0, 5}, {}, [&](engine::GameObject&) {
        auto& reset = Under<game::OnEnteredDifferentState_ResetAgentPath>(flee->GetGameObject(), "Reset");
        // Must be off for the list of accepted states to matter: only Flee, added next, may then
        // drop the path.
        reset.AcceptAnyNew = false;
        reset.AddAcceptedNewState(flee);
        flee->AddTransition(&dangerTrigger, flee);
        // The fixture gives Cower no way out, and the second step below has to get back to Calm.
        cower->AddTransition(&calmTrigger, calm);
    });
    // Fires one trigger at a walker that has a path and tells the state reached and whether the
    // path survived. A path lost in an earlier step is planned anew first, with 3 frames for the
    // search; if there is still none, a text of its own keeps that from being read as a stop.
    const auto walkingAfter = [&](game::EasyTrigger& trigger) {
        if (!agent->HasPath()) {
            agent->SetDestination({30, 0, 35});
            Frames(3);
        }
        if (!agent->HasPath()) return std::string("no path to start with");
        fsa->Trigger(&trigger);
        return agent->HasPath() ? Current() + " walking on" : Current() + " stopped";
    };
    // The order matters, as each call starts in the state the one before left: Calm, Cower, Calm,
    // Flee, Flee again, Calm.
    EXPECT_EQ(walkingAfter(cowerTrigger), "Cower walking on");
    EXPECT_EQ(walkingAfter(calmTrigger), "Calm walking on");
    EXPECT_EQ(walkingAfter(dangerTrigger), "Flee stopped");
    EXPECT_EQ(walkingAfter(dangerTrigger), "Flee walking on") << "the same state again";
    EXPECT_EQ(walkingAfter(calmTrigger), "Calm walking on");
}

}  // namespace
}  // namespace ai_test
