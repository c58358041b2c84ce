/*
 * Walks people through entering, changing, leaving and being thrown out of car seats, and checks
 * the state, the occupant and the order of events. Attempts go through CarEnter, which answers
 * Success, Eject or Failure; CharacterInVehicle then moves between Outside, Entering, Inside and
 * Exiting. The tests call the finish hooks to end an entering or a walk out, while a change of
 * seat or a planned exit needs a step to happen. Several tests run many cases on one car, so each
 * case has to leave its seat free.
 */
#include "SeatFixture.h"

#include "Plugins/App/Characters/HealthComponent.h"
#include "Plugins/App/Characters/IHasHealth.h"
#include "Plugins/App/Characters/Movement/Laying.h"
#include "Plugins/App/Vehicles/CarJumpAway.h"
#include "Plugins/App/Vehicles/Door.h"
#include "Plugins/App/Vehicles/ReleaseSeats.h"

#include "Engine/Core/Log.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Rigidbody.h"

#include <glm/geometric.hpp>

namespace vehicles_test {

using game::CarEnter;
using game::PassengerState;
using Strings = std::vector<std::string>;

TEST_F(SeatTest, EnteringThroughThePassengerDoorMovesOverToTheFreeDriverSeat) {
    engine::GameObject& person = SpawnRight();
    Record({{"p", &person}});
    ASSERT_EQ(Enter(person).TryEnterNearest(), CarEnter::Result::Success);
    EXPECT_EQ(Passenger(person).State(), PassengerState::Entering);
    // The seat reports before the person does, and nothing more follows until the finish hook is
    // called.
    EXPECT_EQ(log, (Strings{"seat1:StartedEntering", "p:StartedEntering Seat 1"}));
    Steps(3);  // nothing moves before the entering animation ends
    EXPECT_EQ(log.size(), 2u);

    log.clear();
    Passenger(person).OnFinishedEntering();
    Steps(1);
    // For the seats the move is a full exit from seat 1 and a full entry into seat 0. For the
    // person it is a single ChangedSit, with no Exited and no second StartedEntering.
    EXPECT_EQ(log, (Strings{"seat1:FinishedEntering", "seat1:StartedExiting", "seat1:FinishedExiting",
                            "seat0:StartedEntering", "seat0:FinishedEntering", "p:ChangedSit"}));
    game::CarSit* sit = nullptr;
    ASSERT_TRUE(Passenger(person).TryGetSit(sit));
    EXPECT_EQ(sit, &Seat(0));
    EXPECT_FALSE(Seat(1).IsBusy());
    EXPECT_TRUE(Passenger(person).CanDrive(sit));
    game::Car* found = nullptr;
    // TryGetCar filters by the type of the seat held now. After the move that is the driver's, so
    // Any and Driver match and Passenger does not.
    EXPECT_TRUE(Passenger(person).TryGetCar(found, game::CarSitType::Any));
    EXPECT_TRUE(Passenger(person).TryGetCar(found, game::CarSitType::Driver));
    EXPECT_FALSE(Passenger(person).TryGetCar(found, game::CarSitType::Passenger));
    // Carried by the seat, without pushing the car.
    EXPECT_TRUE(person.GetComponent<engine::Rigidbody>()->IsKinematic());
    Run(1.0f);
    EXPECT_LT(TheCar().Speed(), 0.05f);
}

TEST_F(SeatTest, AHijackPullsTheDriverOutBeforeTheHijackerGetsIn) {
    struct Case {
        float speed;
        Strings expected;
    };
    // In a standing car the victim starts to walk out and its FinishedExiting comes later. At
    // speed 1 it jumps, so FinishedExiting and Exited Immediate fall within the same call, before
    // Ejected. In both cases the hijacker's StartedEntering comes last, once the seat has been
    // given up.
    const Case cases[] = {
        {0.0f,
         {"seat0:StartedExiting", "v:Ejected", "seat0:Ejected", "h:StartedEjecting", "seat0:StartedEntering",
          "h:StartedEntering Seat 0"}},
        {1.0f,
         {"seat0:StartedExiting", "seat0:FinishedExiting", "v:Exited Immediate", "v:Ejected", "seat0:Ejected",
          "h:StartedEjecting", "seat0:StartedEntering", "h:StartedEntering Seat 0"}},
    };
    for (const Case& c : cases) {
        engine::GameObject& victim = Seated({-1.6f, 0, 0.1f});
        engine::GameObject& hijacker = SpawnLeft();
        // From the second case on the seats are already being recorded, so seating the victim has
        // written lines that must go first.
        log.clear();
        Record({{"v", &victim}, {"h", &hijacker}});
        SetCarSpeed(c.speed);
        EXPECT_EQ(Enter(hijacker).TryEnterNearest(), CarEnter::Result::Eject) << c.speed;
        EXPECT_EQ(log, c.expected) << c.speed;
        EXPECT_EQ(Passenger(hijacker).State(), PassengerState::Entering);
        game::IPassenger* occupant = nullptr;
        ASSERT_TRUE(Seat(0).TryGetPassenger(occupant));
        EXPECT_EQ(occupant, &Passenger(hijacker));
        // The victim still climbing out leaves the newcomer in the seat.
        Passenger(victim).OnFinishedExiting();
        EXPECT_EQ(Passenger(victim).State(), PassengerState::Outside);
        ASSERT_TRUE(Seat(0).TryGetPassenger(occupant));
        EXPECT_EQ(occupant, &Passenger(hijacker));
        // Both people go and the car is stopped, or the next victim would find the seat taken or
        // the car moving.
        world.Destroy(victim);
        world.Destroy(hijacker);
        SetCarSpeed(0);
        Steps(2);
        ASSERT_FALSE(Seat(0).IsBusy());
    }
}

TEST_F(SeatTest, AHijackThatEnterWouldRefuseEjectsNobody) {
    // A driver still getting in cannot be pulled out.
    engine::GameObject& victim = SpawnLeft();
    // The finish hook is held back, so the victim is still Entering when the hijacker tries.
    ASSERT_EQ(Enter(victim).TryEnterNearest(), CarEnter::Result::Success);
    engine::GameObject& hijacker = SpawnLeft();
    Record({{"v", &victim}, {"h", &hijacker}});
    EXPECT_EQ(Enter(hijacker).TryEnterNearest(), CarEnter::Result::Failure);
    // Now the victim is fully seated and could be pulled out, which leaves the hijacker's own
    // block as the reason for the second refusal.
    Passenger(victim).OnFinishedEntering();
    log.clear();

    // A hijacker whose own state machine is blocked would not get in: the driver stays.
    Passenger(hijacker).Blocked = true;
    EXPECT_EQ(Enter(hijacker).TryEnterNearest(), CarEnter::Result::Failure);
    // The hijacker's own state has to be checked before the ejection starts: an empty log shows
    // that neither the seat nor the victim was told of one.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Passenger(victim).State(), PassengerState::Inside);
}

TEST_F(SeatTest, EnteringNeedsACarAtMostAtTheEnteringSpeed) {
    engine::GameObject& person = SpawnLeft();
    // 1.5 is refused and exactly 1.0 accepted, so the limit is inclusive.
    SetCarSpeed(1.5f);
    EXPECT_EQ(Enter(person).TryEnterNearest(), CarEnter::Result::Failure);
    SetCarSpeed(1.0f);
    EXPECT_EQ(Enter(person).TryEnterNearest(), CarEnter::Result::Success);
}

TEST_F(SeatTest, AnExitFromACarSlowerThanTheJumpSpeedWalksOutFasterItJumps) {
    engine::GameObject& person = Seated({-1.6f, 0, 0.1f});
    Record({{"p", &person}});
    // Just under the jump speed of 1.0. The person stays in Exiting until the finish hook, which
    // brings the closing events of both the seat and the person.
    SetCarSpeed(0.99f);
    Passenger(person).Exit(false, false);
    EXPECT_EQ(Passenger(person).State(), PassengerState::Exiting);
    EXPECT_EQ(log, (Strings{"seat0:StartedExiting"}));
    Passenger(person).OnFinishedExiting();
    EXPECT_EQ(log, (Strings{"seat0:StartedExiting", "seat0:FinishedExiting", "p:Exited Normal"}));
    EXPECT_FALSE(person.GetComponent<game::CarJumpAway>()->IsActive());

    SetCarSpeed(0.0f);
    Steps(1);
    engine::GameObject& jumper = Seated({-1.6f, 0, 0.1f});
    log.clear();
    Record({{"j", &jumper}});
    // Exactly 1.0 already counts as a jump. The events all come within Exit, and the state is
    // Outside without a finish hook.
    SetCarSpeed(1.0f);
    Passenger(jumper).Exit(false, false);
    EXPECT_EQ(log, (Strings{"seat0:StartedExiting", "seat0:FinishedExiting", "j:Exited Immediate"}));
    EXPECT_EQ(Passenger(jumper).State(), PassengerState::Outside);
    // A jump puts the person at the exit point, leaves the door fully open and hands the body back
    // to physics as non-kinematic.
    EXPECT_LT(glm::length(jumper.GetTransform().Position() - Seat(0).GetExitPoint()), 1e-3f);
    EXPECT_FLOAT_EQ(Seat(0).GetDoor().GetOpen(), 1.0f);
    EXPECT_TRUE(jumper.GetComponent<game::CarJumpAway>()->IsActive());
    EXPECT_FALSE(jumper.GetComponent<engine::Rigidbody>()->IsKinematic());
}

TEST_F(SeatTest, AWalkOutLeavesThePersonOnTheStreetBesideItsDoorFacingAway) {
    // Turned, so the doors do not open along a world axis.
    car->GetTransform().SetRotation(engine::Euler(0, 60, 0));
    // Lets the turned car settle before exit points are read from it.
    Run(1.0f);
    // Level unit vector from the seat out through its door. The height is dropped before
    // normalizing, so that it compares with the Forward() of a standing person.
    const auto beside = [this](int seat) {
        glm::vec3 away = Seat(seat).GetExitPoint() - Seat(seat).GetTransform().Position();
        return glm::normalize(glm::vec3(away.x, 0, away.z));
    };
    // The driver first, or the passenger would move over to the wheel.
    engine::GameObject* people[] = {&Seated(Seat(0).GetExitPoint() * glm::vec3(1, 0, 1) + beside(0) * 0.3f),
                                    &Seated(Seat(1).GetExitPoint() * glm::vec3(1, 0, 1) + beside(1) * 0.3f)};
    // The passenger leaves first, while the driver still holds the wheel and there is no free
    // driver seat to move over to.
    for (const int seat : {1, 0}) {
        SCOPED_TRACE(seat);
        engine::GameObject& person = *people[seat];
        ASSERT_TRUE(Seat(seat).IsBusy());
        const glm::vec3 door = Seat(seat).GetExitPoint();
        Passenger(person).Exit(false, false);
        Run(0.5f);  // the exit clip
        Passenger(person).OnFinishedExiting();
        ASSERT_EQ(Passenger(person).State(), PassengerState::Outside);

        const engine::Transform& t = person.GetTransform();
        EXPECT_EQ(t.Parent(), nullptr);
        EXPECT_NEAR(t.Position().x, door.x, 1e-3f);
        EXPECT_NEAR(t.Position().z, door.z, 1e-3f);
        // Only x and z come from the exit point; the height has to be the street's 0.
        EXPECT_NEAR(t.Position().y, 0.0f, 1e-3f);
        // A dot product of 0.999 allows about 2.6 degrees between the facing and the way out.
        EXPECT_GT(glm::dot(t.Forward(), beside(seat)), 0.999f);
        // And it stays there on its feet rather than being pushed out through the car.
        Run(1.0f);
        EXPECT_LT(glm::length(t.Position() - glm::vec3(door.x, 0, door.z)), 0.05f);
    }
}

TEST_F(SeatTest, TryEnterNearestRefusesInEachOfTheseSituations) {
    struct Case {
        const char* name;
        std::function<void(engine::GameObject&)> arrange;
        CarEnter::SitFilter filter;
    };
    // Each entry spoils one thing for a person who could otherwise get in at the driver's door.
    // The filter case admits passenger seats only and is refused from that spot, although such
    // seats are free.
    const Case cases[] = {
        {"dead", [](engine::GameObject& p) { p.GetComponent<game::Character>()->SetHealth(0); }, {}},
        {"stunned", [](engine::GameObject& p) { p.GetComponent<game::Laying>()->LayFor(5); }, {}},
        {"car broken",
         [this](engine::GameObject&) { car->GetComponent<game::IHasHealth>()->SetHealth(0); },
         {}},
        {"door blocked", [this](engine::GameObject&) { BlockDoor(0); }, {}},
        {"filter", [](engine::GameObject&) {},
         [](const game::CarSit& sit) { return sit.Is(game::CarSitType::Passenger); }},
        {"no car near",
         [](engine::GameObject& p) {
             p.GetTransform().SetPosition({-20, 0, 0});
         },
         {}},
    };
    for (const Case& c : cases) {
        engine::GameObject& person = SpawnLeft();
        c.arrange(person);
        // Lets the change, be it a new wall, a broken car or a moved person, take effect before
        // the attempt.
        Steps(2);
        EXPECT_EQ(Enter(person).TryEnterNearest(c.filter), CarEnter::Result::Failure) << c.name;
        // A refusal must leave no trace: the seat may not be held by someone who never got in.
        EXPECT_FALSE(Seat(0).IsBusy()) << c.name;
        // Undoes the arrangement, whichever it was, since the next case uses the same car.
        world.Destroy(person);
        car->GetComponent<game::HealthComponent>()->Initialize();  // repaired for the next case
        RemoveWalls();
    }
    // Seated already: a second press does not move it to another car or seat.
    engine::GameObject& person = Seated({-1.6f, 0, 0.1f});
    EXPECT_EQ(Enter(person).TryEnterNearest(), CarEnter::Result::Failure);
}

TEST_F(SeatTest, ACarStaysKnownWhileAnyOfItsCollidersIsInTheDetector) {
    engine::GameObject& person = SpawnLeft();
    ASSERT_EQ(Enter(person).CarCount(), 1);
    // Takes away one of the car's colliders. The others are still in the detector, so the count
    // must stay 1 instead of dropping with the first collider that leaves.
    car->GetTransform().Find("Front")->GetGameObject().SetActive(false);
    Steps(1);
    EXPECT_EQ(Enter(person).CarCount(), 1);
    EXPECT_EQ(Enter(person).TryEnterNearest(), CarEnter::Result::Success);
    // Gets the person out first, so that the last check concerns the detector and not a seated
    // character.
    Passenger(person).Exit(true, true);
    car->SetActive(false);
    Steps(1);
    EXPECT_EQ(Enter(person).CarCount(), 0);
}

TEST_F(SeatTest, ACharacterSwitchedOffInASeatLeavesItFreeAndComesBackOutside) {
    engine::GameObject& person = Seated({-1.6f, 0, 0.1f});
    const engine::Rigidbody& body = *person.GetComponent<engine::Rigidbody>();
    std::vector<std::string> warnings;
    // The listener writes to a local by reference, so it is removed again right after the
    // switch-off.
    engine::log::SetListener(
        [&](engine::log::Level, std::string_view, std::string_view text) { warnings.emplace_back(text); });
    const glm::vec3 seated = person.GetTransform().Position();
    person.SetActive(false);
    engine::log::SetListener({});
    EXPECT_FALSE(Seat(0).IsBusy());
    EXPECT_EQ(Passenger(person).State(), PassengerState::Outside);
    // The one switch-off gives the same warning twice.
    EXPECT_EQ(warnings,
              (Strings{"Seat 0 was not null during disabling", "Seat 0 was not null during disabling"}));
    // Let go of the car altogether: no longer carried by the seat, a body of its own again that
    // the car's colliders meet.
    EXPECT_EQ(person.GetTransform().Parent(), nullptr);
    EXPECT_LT(glm::distance(person.GetTransform().Position(), seated), 1e-4f) << "where it was";
    EXPECT_FALSE(body.IsKinematic());
    const auto* capsule = person.GetComponent<engine::CapsuleCollider>();
    const auto* front = car->GetTransform().Find("Front")->GetGameObject().GetComponent<engine::Collider>();
    EXPECT_FALSE(physics.GetIgnoreCollision(*capsule, *front));

    // Back beside the door and switched on again, the person can enter, so the switch-off has left
    // no block or old state behind.
    person.GetTransform().SetPosition({-1.6f, 0, 0.1f});
    person.SetActive(true);
    Steps(2);
    EXPECT_EQ(Enter(person).TryEnterNearest(), CarEnter::Result::Success);
}

// Switched off between seats, a person drops the move quietly and can get in again later; a
// walk out finished before the switch-off leaves nothing to report either.
TEST_F(SeatTest, ASwitchOffWhileGettingInOrOutOrWaitingToMoveOverGivesUpEverySeatSilently) {
    // The state is what the switch-off should meet. It is asserted before the switch-off, so that
    // a setup that went wrong does not pass as a quiet one.
    struct Case {
        const char* name;
        std::function<void(engine::GameObject&)> arrange;  // from entering at the driver's door
        PassengerState state;
    };
    // Filled by one case and set back to null after it; the clean-up in the loop takes null to
    // mean that nobody else was spawned.
    engine::GameObject* other = nullptr;
    const Case cases[] = {
        {"getting in", [](engine::GameObject&) {}, PassengerState::Entering},
        {"walking out",
         [](engine::GameObject& p) {
             Passenger(p).OnFinishedEntering();
             Passenger(p).Exit(false, false);
         },
         PassengerState::Exiting},
        {"waiting for a free door",
         [this, &other](engine::GameObject& p) {
             Passenger(p).OnFinishedEntering();
             other = &SpawnPerson({6, 0, 6});
             for (const int seat : {0, 2, 3}) BlockDoor(seat);  // only the front right is free
             Steps(1);
             // Its own door is blocked, so this only plans a way out by seat 1 and sets
             // ScheduleExit.
             Passenger(p).Exit(false, false);
             // Someone takes the seat it planned to leave by before it moves over.
             ASSERT_TRUE(Passenger(*other).Enter(Seat(1)));
             // The step meets the taken seat. The person stays where it is with the exit still
             // wanted, which is the state this case is about.
             Steps(1);
             ASSERT_TRUE(Passenger(p).ScheduleExit);
         },
         PassengerState::Inside},
        {"out after a walk out",
         [](engine::GameObject& p) {
             Passenger(p).OnFinishedEntering();
             Passenger(p).Exit(false, false);
             Passenger(p).OnFinishedExiting();
         },
         PassengerState::Outside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& person = SpawnLeft();
        Strings warnings;
        // Set before entering, so that a warning from the arrangement is caught as well as one
        // from the switch-off.
        engine::log::SetListener([&](engine::log::Level, std::string_view, std::string_view text) {
            warnings.emplace_back(text);
        });
        ASSERT_EQ(Enter(person).TryEnterNearest(), CarEnter::Result::Success);
        c.arrange(person);
        ASSERT_EQ(Passenger(person).State(), c.state);
        person.SetActive(false);
        engine::log::SetListener({});
        EXPECT_EQ(warnings, Strings{});
        EXPECT_EQ(Passenger(person).State(), PassengerState::Outside);
        // Asks who holds each seat instead of whether it is busy, because in one case the other
        // person is still sitting in seat 1.
        game::IPassenger* held = nullptr;
        for (game::CarSit* seat : TheCar().Sits())
            EXPECT_FALSE(seat->TryGetPassenger(held) && held == &Passenger(person)) << seat->Name();
        EXPECT_EQ(person.GetTransform().Parent(), nullptr);

        // Frees seat 1 for what follows, before the walls are taken away.
        if (other != nullptr) {
            Passenger(*other).Exit(true, true);
            world.Destroy(*other);
            other = nullptr;
        }
        RemoveWalls();
        Steps(2);
        person.GetTransform().SetPosition({-1.6f, 0, 0.1f});
        person.SetActive(true);
        Steps(2);
        EXPECT_EQ(Enter(person).TryEnterNearest(), CarEnter::Result::Success);
        world.Destroy(person);
        Steps(2);
    }
}

// A scene's teardown gives the seats up first: the switch-off that follows finds nothing left
// over to warn of, and the person takes no transition in between.
TEST_F(SeatTest, ATeardownGivesTheSeatUpBeforeTheSwitchOffWithoutAWarning) {
    engine::GameObject& person = Seated({-1.6f, 0, 0.1f});
    std::vector<std::string> warnings;
    engine::log::SetListener(
        [&](engine::log::Level, std::string_view, std::string_view text) { warnings.emplace_back(text); });
    // Frees the seat and blocks the person's state machine, so that Enter cannot seat it again
    // before the switch-off. The switch-off then finds no seat held and logs nothing.
    game::ReleaseSeats(world);
    EXPECT_FALSE(Seat(0).IsBusy());
    EXPECT_FALSE(Passenger(person).Enter(Seat(0))) << "blocked until it comes back";
    person.SetActive(false);
    engine::log::SetListener({});
    EXPECT_EQ(warnings, Strings{});
    EXPECT_EQ(Passenger(person).State(), PassengerState::Outside);
}

TEST_F(SeatTest, ABlockedDoorSendsTheCharacterOutThroughAFreeSeatAndAStalePlanIsRedone) {
    engine::GameObject& person = Seated({-1.6f, 0, 0.1f});
    engine::GameObject& other = SpawnRight();
    BlockDoor(0);
    Steps(1);
    // The door is blocked, so the call only makes a plan: move to a free seat and leave from there
    // in a later step.
    Passenger(person).Exit(false, false);
    EXPECT_TRUE(Passenger(person).ScheduleExit);
    EXPECT_EQ(Passenger(person).State(), PassengerState::Inside);
    // Someone else takes the planned seat before the move: the plan is stale.
    ASSERT_TRUE(Passenger(other).Enter(Seat(1)));
    Steps(1);
    game::CarSit* sit = nullptr;
    ASSERT_TRUE(Passenger(person).TryGetSit(sit));
    // The move was dropped but the wish to leave was not: the person keeps seat 0 and ScheduleExit
    // stays set.
    EXPECT_EQ(sit, &Seat(0));
    EXPECT_TRUE(Passenger(person).ScheduleExit);

    Record({{"p", &person}});
    Passenger(person).Exit(false, false);  // plans again: the rear left seat is free
    EXPECT_TRUE(Passenger(person).ScheduleExit);
    // Seat 0 is blocked and seat 1 taken, so the step moves the person to seat 2 and starts the
    // walk out there. The log ends at StartedExiting because no finish hook is called.
    Steps(1);
    // The seats have no end positions to slide to, so the exit follows the seat change at once.
    EXPECT_EQ(log, (Strings{"seat0:StartedExiting", "seat0:FinishedExiting", "seat2:StartedEntering",
                            "seat2:FinishedEntering", "p:ChangedSit", "seat2:StartedExiting"}));
    EXPECT_EQ(Passenger(person).State(), PassengerState::Exiting);
    EXPECT_FALSE(Passenger(person).ScheduleExit);
}

TEST_F(SeatTest, AnEjectionGetsTheVictimOutEvenWithAPlanPending) {
    engine::GameObject& victim = Seated({-1.6f, 0, 0.1f});
    // The driver's wall is kept apart, as it is the one to go later; the loop blocks the other
    // three doors.
    engine::GameObject& wall = BlockDoor(0);
    for (int seat : {1, 2, 3}) BlockDoor(seat);
    Steps(1);
    Passenger(victim).Exit(false, false);  // nowhere to go: stays
    EXPECT_EQ(Passenger(victim).State(), PassengerState::Inside);
    // Opens the driver's door alone, by which the hijacker gets in and the victim gets out.
    world.Destroy(wall);
    Steps(1);
    engine::GameObject& hijacker = SpawnLeft();
    EXPECT_EQ(Enter(hijacker).TryEnterNearest(), CarEnter::Result::Eject);
    EXPECT_EQ(Passenger(victim).State(), PassengerState::Exiting);
}

TEST_F(SeatTest, AWreckSendsItsPassengersOutOnTheNextFrame) {
    engine::GameObject& person = Seated({-1.6f, 0, 0.1f});
    car->GetComponent<game::IHasHealth>()->SetHealth(0);
    // Nobody calls Exit here: the passenger reacts to the broken car within this step.
    Steps(1);
    EXPECT_EQ(Passenger(person).State(), PassengerState::Exiting);
    const float health = person.GetComponent<game::Character>()->Health();
    Run(0.5f);
    // A wreck costs its occupants 10 health a second, so half a second costs 5. The damage goes on
    // during Exiting, and the margin of 0.25 leaves room for one step's 0.2.
    EXPECT_NEAR(person.GetComponent<game::Character>()->Health(), health - 5.0f, 0.25f);
    Passenger(person).OnFinishedExiting();
    EXPECT_EQ(Passenger(person).State(), PassengerState::Outside);
}

}  // namespace vehicles_test
