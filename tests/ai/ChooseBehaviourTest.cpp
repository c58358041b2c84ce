/*
 * Builds a person with two switched-off behaviour machines below it and checks how the chooser on
 * the person picks one, switches it on and reports the choice. The distribution passed to Build
 * decides the draw, and the first draw is done by the time Build returns. Tests then call
 * Initialize for a fresh draw or SetBehaviour for a forced one, and read the outcome from the
 * machines list and the handler's journal.
 */
#include "AiFixture.h"

#include "Plugins/App/AI/AIBehaviour.h"
#include "Plugins/App/AI/BehaviourType.h"
#include "Plugins/App/AI/ChooseBehaviour.h"
#include "Plugins/App/AI/FsaInitializer.h"

#include "Engine/Core/Errors.h"
#include "Engine/Util/Random.h"

#include <gmock/gmock.h>

namespace ai_test {
namespace {

using ::testing::ElementsAre;

// Sits on the same object as the chooser. An entry such as "Gangster@Gangster" joins the drawn
// type with the machine handed over, so a mismatch between the two would show.
struct RecordingHandler : engine::Component, game::ChooseBehaviour::IChoiceHandler {
    explicit RecordingHandler(std::vector<std::string>& journal) : journal(journal) {}
    void OnChose(const game::BehaviourDistribution::Entry& entry, game::EasyFsa& fsa) override {
        journal.push_back(entry.Type->Name() + "@" + fsa.Name());
    }
    std::vector<std::string>& journal;
};

struct ChooseBehaviourTest : AiTest {
    // Calm and Gangster behaviours, each a machine with one state and its initializer.
    game::ChooseBehaviour& Build(const game::BehaviourDistribution& distribution) {
        engine::GameObject& root = world.Instantiate([&](engine::World& w) -> engine::GameObject& {
            engine::GameObject& person = w.CreateGameObject("Person");
            person.AddComponent<game::Character>();
            person.AddComponent<RecordingHandler>(journal);
            person.AddComponent<game::ChooseBehaviour>(&distribution);
            // This order fixes the indexes the tests use: machines[0] is Calm and machines[1] is
            // Gangster. Calm is also the first child, which the fallback test counts on.
            for (const game::BehaviourType* type : {&calmType, &gangsterType}) {
                engine::GameObject& behaviour = w.CreateGameObject(type->Name(), &person.GetTransform());
                behaviour.AddComponent<game::AIBehaviour>(type);
                auto& machine = behaviour.AddComponent<game::EasyFsa>();
                behaviour.AddComponent<game::EasyFsaBehaviourUpdater>();
                behaviour.AddComponent<game::FsaInitializer>();
                auto& start = AddState(behaviour, type->Name() + "Start");
                auto& next = AddState(behaviour, type->Name() + "Next");
                // One trigger moves Start to Next, so a test can tell a restarted machine from one
                // that kept running.
                start.AddTransition(&dangerTrigger, &next);
                machine.SetSerializedInitialState(&start);
                machines.push_back(&machine);
                behaviour.SetActive(false);  // prepared switched off; the chooser turns them on
            }
            return person;
        });
        world.RunFrame(0.0f);
        return *root.GetComponent<game::ChooseBehaviour>();
    }

    // Lists names in creation order by each object's own active flag, so matching a single name
    // also proves that the other behaviour is off.
    std::vector<std::string> Active() const {
        std::vector<std::string> names;
        for (auto* machine : machines) {
            if (machine->GetGameObject().ActiveSelf()) names.push_back(machine->Name());
        }
        return names;
    }

    game::BehaviourType calmType{"Calm"};
    game::BehaviourType gangsterType{"Gangster"};
    game::BehaviourType unknownType{"Unknown"};
    // Build appends and never clears, so a second call in one test would put its machines at
    // indexes 2 and 3.
    std::vector<game::EasyFsa*> machines;
    std::vector<std::string> journal;
};

TEST_F(ChooseBehaviourTest, DrawsOneBehaviourAndTellsTheHandlers) {
    // A single entry of weight 1 makes the draw certain, whatever the random number is.
    const game::BehaviourDistribution onlyGangsters({{&gangsterType, 1.0f, nullptr}});
    game::ChooseBehaviour& chooser = Build(onlyGangsters);
    EXPECT_THAT(Active(), ElementsAre("Gangster"));
    EXPECT_THAT(journal, ElementsAre("Gangster@Gangster"));
    EXPECT_EQ(chooser.ActiveFsa(), machines[1]);
    EXPECT_TRUE(machines[1]->IsRunning());
    EXPECT_FALSE(machines[0]->IsRunning());  // never switched on long enough to start
}

TEST_F(ChooseBehaviourTest, ForcedBehaviourSkipsHandlersAndUnknownTypesFallBackToTheFirst) {
    const game::BehaviourDistribution onlyGangsters({{&gangsterType, 1.0f, nullptr}});
    game::ChooseBehaviour& chooser = Build(onlyGangsters);
    // Drops the entry left by the draw in Build, so anything found later could only come from
    // SetBehaviour.
    journal.clear();
    EXPECT_EQ(&chooser.SetBehaviour(&unknownType), machines[0]);
    EXPECT_THAT(Active(), ElementsAre("Calm"));
    EXPECT_TRUE(journal.empty());
}

TEST_F(ChooseBehaviourTest, ChoosingTheRunningBehaviourAgainRestartsIt) {
    const game::BehaviourDistribution onlyCalm({{&calmType, 1.0f, nullptr}});
    game::ChooseBehaviour& chooser = Build(onlyCalm);
    // Moves the machine off its initial state; without this the check after Initialize would pass
    // even if nothing had restarted.
    machines[0]->Trigger(&dangerTrigger);
    EXPECT_EQ(NameOf(machines[0]->CurrentState()), "CalmNext");
    chooser.Initialize();  // a respawn draws again
    EXPECT_EQ(NameOf(machines[0]->CurrentState()), "CalmStart");
    EXPECT_THAT(Active(), ElementsAre("Calm"));
}

TEST_F(ChooseBehaviourTest, DistributionDrawsFollowTheProbabilities) {
    // A fixed seed makes the 400 draws repeat from run to run.
    engine::Random::InitState(5);
    const game::BehaviourDistribution mixed({{&calmType, 0.75f, nullptr}, {&gangsterType, 0.25f, nullptr}});
    game::ChooseBehaviour& chooser = Build(mixed);
    int gangsters = 0;
    for (int i = 0; i < 400; ++i) {
        chooser.Initialize();
        gangsters += chooser.ActiveFsa() == machines[1] ? 1 : 0;
    }
    // A weight of 0.25 gives 100 of 400 draws on average, with a standard deviation of about 8.7
    // (the root of 400 * 0.25 * 0.75). The bounds 60 and 140 lie more than four deviations away,
    // yet would still catch swapped weights.
    EXPECT_GT(gangsters, 60);
    EXPECT_LT(gangsters, 140);
}

TEST_F(ChooseBehaviourTest, ABehaviourWithoutAMachineIsAValidationError) {
    const game::BehaviourDistribution onlyCalm({{&calmType, 1.0f, nullptr}});
    // The Calm child has an AIBehaviour but no EasyFsa, and the error has to come out of
    // Instantiate itself, as no frame is run here.
    EXPECT_ANY_THROW(world.Instantiate([&](engine::World& w) -> engine::GameObject& {
        engine::GameObject& person = w.CreateGameObject("Person");
        person.AddComponent<game::ChooseBehaviour>(&onlyCalm);
        w.CreateGameObject("Calm", &person.GetTransform()).AddComponent<game::AIBehaviour>(&calmType);
        return person;
    }));
}

}  // namespace
}  // namespace ai_test
