/*
 * Checks which branch a decision node takes depending on whether a person holds a car seat, and
 * whom a driver's memory blames when he is thrown out. The node tests hang a small brain on the
 * driver through the fixture's hook and then ask the node directly, without the bus. The ejection
 * test seats a driver, throws him out twice and reads his danger memory after each time. The road
 * mesh is baked first, then comes the car, then its driver.
 */
#include "DriverFixture.h"

#include "Plugins/App/AI/DecisionTree/HitTriggerDecisionNodes.h"
#include "Plugins/App/AI/RandomTrigger.h"
#include "Plugins/App/Vehicles/EjectionDangerBroadcast.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"

#include <string>

namespace {

using ai_test::DriverTest;
using game::DamageType;
using game::Team;

// A driver whose brain holds an in-car node: "drive off" while he holds a seat, "run away" on foot.
struct InCarReactionsTest : DriverTest {
    InCarReactionsTest() { BakeRoad(false); }

    // Returns the hook instead of running it: AddDriver calls it while the person is being built.
    // Only then is inCar set, so Decision must not be used earlier.
    Hook InCarTree(bool withFootBranch) {
        return [this, withFootBranch](engine::GameObject& person) {
            engine::World& w = person.GetWorld();
            engine::GameObject& brain = w.CreateGameObject("Brain", &person.GetTransform());
            auto& fsa = brain.AddComponent<game::EasyFsa>();
            // One state is enough, since the tests question the node and not the machine.
            fsa.SetSerializedInitialState(
                &w.CreateGameObject("Calm", &brain.GetTransform()).AddComponent<game::EasyState>());
            engine::GameObject& node = w.CreateGameObject("In car", &brain.GetTransform());
            inCar = &node.AddComponent<game::HitTriggerDecisionInCarNode>();
            auto& drive = w.CreateGameObject("Drive", &node.GetTransform())
                              .AddComponent<game::HitTriggerDecisionTerminalNode>(
                                  std::vector<game::RandomTrigger>{{&driveOff, 1.0f}});
            auto& run = w.CreateGameObject("Run", &node.GetTransform())
                            .AddComponent<game::HitTriggerDecisionTerminalNode>(
                                std::vector<game::RandomTrigger>{{&runAway, 1.0f}});
            // Null means that there is no foot branch. The Run leaf is created either way and is
            // then left unconnected.
            inCar->SetBranches(&drive, withFootBranch ? &run : nullptr);
        };
    }

    // What the node makes of a shot nearby: the trigger's name, or "none" without a decision.
    std::string Decision() const {
        // Starts with a trigger in place, so a node that decides nothing has to clear it. If it
        // did not, the answer would be "no decision, but a trigger" instead of "none".
        game::EasyTriggerRef trigger = &runAway;
        if (!inCar->Decide(nullptr, game::DangerArgs(0.0f, DamageType::Gun, {}), trigger))
            return trigger == nullptr ? "none" : "no decision, but a trigger";
        return trigger != nullptr ? trigger->Name() : "decided none";
    }

    // The place is taken from the car, 4 units to its side along x, so car has to be set first.
    game::Character& Bystander(Team team) {
        engine::GameObject& person = world.Instantiate(game::PersonTemplate::kName);
        person.GetTransform().SetPosition(car->GetTransform().Position() + glm::vec3(4, 0, 0));
        auto& character = *person.GetComponent<game::Character>();
        character.SetInitialTeam(team);
        return character;
    }

    game::HitTriggerDecisionInCarNode* inCar = nullptr;
    game::EasyTrigger driveOff{"drive off"};
    game::EasyTrigger runAway{"run away"};
};

TEST_F(InCarReactionsTest, InCarNodeTakesItsBranchBySeatHeldOfAnyKind) {
    car = &AddCar({kLaneX, 0.1f, 0});
    Steps(1);
    game::Character& person = AddDriver(*car, InCarTree(true));
    Steps(1);
    EXPECT_EQ(Decision(), "run away") << "on foot at the door";

    game::CharacterInVehicle& passenger = PassengerOf(person);
    // Enter and OnFinishedEntering are called apart here, not through Seat, so the node can be
    // asked while he is still getting in.
    ASSERT_TRUE(passenger.Enter(car->DriverSit()));
    EXPECT_EQ(Decision(), "drive off") << "getting in already holds the seat";
    passenger.OnFinishedEntering();
    EXPECT_EQ(Decision(), "drive off") << "at the wheel";

    passenger.Exit(true, true);
    Steps(2);
    // Makes sure that the exit really freed the seat; otherwise the answer below would say nothing
    // about being on foot.
    ASSERT_FALSE(car->DriverSit().IsBusy());
    EXPECT_EQ(Decision(), "run away") << "out again";

    game::CarSit* back = nullptr;
    // The loop does not stop at a match, so it ends with the last passenger seat in the list.
    // Which one it is makes no difference to the node.
    for (game::CarSit* sit : car->Sits()) {
        if (sit->Is(game::CarSitType::Passenger)) back = sit;
    }
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(passenger.Enter(*back));
    passenger.OnFinishedEntering();
    EXPECT_EQ(Decision(), "drive off") << "a passenger's seat counts too";
}

TEST_F(InCarReactionsTest, InCarNodeWithoutAFootBranchDecidesNothingOnFoot) {
    car = &AddCar({kLaneX, 0.1f, 0});
    Steps(1);
    AddDriver(*car, InCarTree(false));
    Steps(1);
    EXPECT_EQ(Decision(), "none");
}

// Thrown out of his car, the driver remembers who threw him out: straight from his seat, not
// through the danger bus (its broadcast is switched off here).
TEST_F(InCarReactionsTest, ADriverThrownOutOfHisCarRemembersWhoDidIt) {
    game::Character& driver = DriveFrom(0.0f, [](engine::GameObject& person) {
        person.GetComponentInChildren<game::EjectionDangerBroadcast>()->SetEnabled(false);
    });
    game::DangerMemory& memory = *driver.GetComponent<game::DangerMemory>();
    // Ally has an entry in the priorities that AddDriver gives the memory, so this person can be
    // remembered at all.
    game::Character& hijacker = Bystander(Team::Ally);
    Steps(1);
    int broadcasts = 0;
    // Counts the notices on the bus during both ejections. A count of zero at the end shows that
    // the memory learned of the hijacker in another way.
    bus.Danger().Subscribe([&](const game::DangerArgs&) { ++broadcasts; });

    // Comes before the ejection with a culprit, so that the memory is still empty and a hijacker
    // found later can only stem from that second one.
    car->DriverSit().Eject(nullptr);  // nobody to blame
    game::ITarget* source = nullptr;
    EXPECT_FALSE(memory.TryGetLastDangerSource(source));
    EXPECT_EQ(source, nullptr);

    // Ends the first exit by hand, so that he can take the seat and be thrown out again.
    PassengerOf(driver).OnFinishedExiting();
    Seat(driver, *car);
    car->DriverSit().Eject(&hijacker);
    EXPECT_TRUE(memory.TryGetLastDangerSource(source));
    EXPECT_EQ(source, &hijacker);
    EXPECT_EQ(broadcasts, 0) << "remembered without the bus";
}

}  // namespace
