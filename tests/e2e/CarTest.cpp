/*
 * Plays getting into, driving and leaving cars in the game scene, mostly through the keys a player
 * would use. A typical test walks to a seat's entry point, presses E for one frame and then runs
 * enough frames for the clip to finish. Results are read from three sides: the passenger's state,
 * the seat entry of the game summary, and a log of events in the order they were raised. The log
 * holds only what happens after Record is called, so where a test calls it decides which events it
 * has to expect.
 */
#include "GameFixture.h"

#include "Plugins/App/Characters/Movement/Laying.h"
#include "Plugins/App/Loader/GameSummary.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarEnter.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Math/Vector.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::KeyCode;
using game::PassengerState;
using Strings = std::vector<std::string>;

// The player walking up to the scene's cars and using them, through keys and mouse.
class CarFixture : public GameFixture {
protected:
    static game::CharacterInVehicle& PassengerOf(game::Character& person) {
        // The person must have this component among its children; the pointer is dereferenced
        // unchecked.
        return *person.GetComponentInChildren<game::CharacterInVehicle>();
    }
    game::CharacterInVehicle& Player() const { return PassengerOf(*scene.player); }
    game::Car& Sedan() const { return *scene.parkedCars.front(); }
    // Goes through the summary's JSON text, so the tests also pin down the words it reports.
    nlohmann::json Seat() const { return nlohmann::json::parse(game::DescribePlayer(scene))["seat"]; }

    // Turns the camera to face the point and walks there, as a player would: stops within reach,
    // against something in the way, or after the given time.
    void WalkTo(glm::vec3 point, float reach = 0.3f, int maxFrames = 600) {
        const glm::vec3 to = point - PlayerPosition();
        const glm::vec3 facing = scene.player->GetTransform().Forward();
        // Height is dropped from both vectors, leaving a pure turn about the up axis whose sign
        // says which way to go.
        const float degrees =
            engine::SignedAngle(glm::vec3(facing.x, 0, facing.z), glm::vec3(to.x, 0, to.z), engine::kUp);
        // A quarter turn takes 480 units of camera movement, so a point 45 degrees off needs 240.
        TurnCamera(degrees / 90.0f * 480.0f);
        Frames(30);  // the body turns after the camera
        KeyDown(KeyCode::W);
        glm::vec3 halfSecondAgo = PlayerPosition();
        for (int i = 1; i <= maxFrames; ++i) {
            Frames(1);
            const glm::vec3 at = PlayerPosition();
            // Distance is measured on the ground plane only, so a point above or below the
            // player's feet can still be reached.
            if (glm::length(glm::vec2(point.x - at.x, point.z - at.z)) < reach) break;
            if (i % 30 != 0) continue;
            // Progress is compared once every 30 frames; under 5 cm in that time means blocked.
            // The walk then just ends, so callers find out whether it got there from their own
            // checks afterwards.
            if (glm::distance(at, halfSecondAgo) < 0.05f) break;  // up against it
            halfSecondAgo = at;
        }
        KeyUp(KeyCode::W);
        // Gives the player time to come to rest before the caller's next key.
        Frames(20);
    }

    // Beside the sedan's driver door, E, and the getting in played out.
    void GetIntoTheSedan() {
        WalkTo(Sedan().DriverSit().GetEntryPoint());
        HoldKey(KeyCode::E, 1);
        Frames(180);
        ASSERT_EQ(Player().State(), PassengerState::Inside);
    }

    // Every event of the seat and of the people, in order, as "who:event".
    void Record(game::CarSit& seat, const std::vector<std::pair<std::string, game::Character*>>& people) {
        seat.PassengerEventHappened().Subscribe([this](game::CarSit::EventType type) {
            // Indexed by the event's numeric value, so the order here must match the order of the
            // enum.
            static const char* names[] = {"StartedEntering", "FinishedEntering", "StartedExiting",
                                          "FinishedExiting"};
            log.push_back(std::string("seat:") + names[static_cast<int>(type)]);
        });
        seat.Ejected().Subscribe([this](game::ITarget*) { log.push_back("seat:Ejected"); });
        for (const auto& [name, person] : people) {
            game::CharacterInVehicle& passenger = PassengerOf(*person);
            // The name is captured by copy in these handlers because the list of people is usually
            // a temporary that is gone before any event is raised.
            passenger.StartedEntering().Subscribe(
                [this, name](game::CarSit&) { log.push_back(name + ":StartedEntering"); });
            passenger.Exited().Subscribe(
                [this, name](game::CarSit&, game::CharacterInVehicle::ExitType type) {
                    log.push_back(name + (type == game::CharacterInVehicle::ExitType::Immediate
                                              ? ":Exited Immediate"
                                              : ":Exited Normal"));
                });
            passenger.Ejected().Subscribe([this, name](game::CarSit&, game::ITarget* by) {
                // The suffix tells an ejection by the player from one by someone else, by
                // comparing the ejector with the player's own target.
                log.push_back(name + ":Ejected" + (by == &Player().Target() ? " by player" : ""));
            });
            // This event belongs to the one doing the pulling, so the name logged is the ejector's
            // and not the victim's.
            person->GetComponentInChildren<game::CarEnter>()->StartedEjecting().Subscribe(
                [this, name] { log.push_back(name + ":StartedEjecting"); });
        }
    }

    // Where a point is in the car's own frame.
    static glm::vec3 InCar(const game::Car& car, glm::vec3 point) {
        // In this frame x points to the car's right and z ahead, so the driver's side has negative
        // x.
        return car.GetTransform().InverseTransformPoint(point);
    }

    Strings log;
};

TEST_F(CarFixture, EAtAParkedCarSeatsThePlayerAtTheWheel) {
    EXPECT_EQ(Seat(), nlohmann::json({{"state", "outside"}}));
    Record(Sedan().DriverSit(), {{"player", scene.player}});
    WalkTo(Sedan().DriverSit().GetEntryPoint());
    HoldKey(KeyCode::E, 1);
    // One frame of E is enough to be entering; the seat counts as taken only once the clip has
    // played.
    EXPECT_EQ(Seat(), nlohmann::json({{"state", "entering"}, {"driver", true}, {"car", "Sedan"}}));
    Frames(180);  // the getting-in clip

    EXPECT_EQ(Player().State(), PassengerState::Inside);
    game::CarSit* sit = nullptr;
    // On success this also hands back the seat, which is compared with the sedan's to rule out
    // another car.
    ASSERT_TRUE(Player().CanDrive(sit));
    EXPECT_EQ(sit, &Sedan().DriverSit());
    EXPECT_EQ(Seat(), nlohmann::json({{"state", "seated"}, {"driver", true}, {"car", "Sedan"}}));
    EXPECT_EQ(log, (Strings{"seat:StartedEntering", "player:StartedEntering", "seat:FinishedEntering"}));
    // In the seat, inside the body.
    const glm::vec3 local = InCar(Sedan(), PlayerPosition());
    // Bounds around the car's origin: at most 0.6 m to either side and 1 m ahead or behind.
    EXPECT_LT(std::abs(local.x), 0.6f);
    EXPECT_LT(std::abs(local.z), 1.0f);
}

TEST_F(CarFixture, FiveSecondsOfFullThrottleTakeTheCarDownTheStreet) {
    GetIntoTheSedan();
    const glm::vec3 from = Sedan().GetTransform().Position();
    const glm::vec3 heading = Sedan().GetTransform().Forward();
    HoldKey(KeyCode::W, 300);
    const glm::vec3 moved = Sedan().GetTransform().Position() - from;
    // From a standstill the sedan makes some 40 m in 5 s on the flat; well over half that is a drive.
    EXPECT_GT(glm::dot(moved, heading), 30.0f);
    // Subtracting the part along the heading leaves the drift. A move of 40 m ahead and 0.5 m
    // sideways leaves 0.5 and passes.
    EXPECT_LT(glm::length(moved - heading * glm::dot(moved, heading)), 1.0f) << "straight down its lane";
    EXPECT_GT(Sedan().Speed(), 10.0f);
    // The player went along in the seat.
    EXPECT_EQ(Player().State(), PassengerState::Inside);
    // Compares with where the seat is now, so a player left behind at the start would be some 30 m
    // off.
    EXPECT_LT(glm::distance(PlayerPosition(), Sedan().DriverSit().GetTransform().Position()), 0.1f);
}

TEST_F(CarFixture, EAtSpeedJumpsOutAndThePlayerEndsOnTheStreetBesideTheCarAlive) {
    GetIntoTheSedan();
    // Recording starts after getting in, so the log begins with the way out.
    Record(Sedan().DriverSit(), {{"player", scene.player}});
    KeyDown(KeyCode::W);
    Frames(180);
    // The jump depends on the car moving, so the speed is confirmed before E is pressed.
    ASSERT_GT(Sedan().Speed(), 5.0f);
    HoldKey(KeyCode::E, 1);
    KeyUp(KeyCode::W);
    // All three events arrive within the single frame of the key press: at speed no getting-out
    // clip is waited for.
    EXPECT_EQ(log, (Strings{"seat:StartedExiting", "seat:FinishedExiting", "player:Exited Immediate"}));
    Frames(120);

    EXPECT_EQ(Player().State(), PassengerState::Outside);
    EXPECT_EQ(Seat(), nlohmann::json({{"state", "outside"}}));
    EXPECT_TRUE(scene.player->IsAlive());
    // Without a parent the player no longer moves with the car.
    EXPECT_EQ(scene.player->GetTransform().Parent(), nullptr);
    EXPECT_NEAR(PlayerPosition().y, start.y, 0.1f) << "on the street";
    // Off to the driver's side, clear of the body the car rolled on with.
    const glm::vec3 local = InCar(Sedan(), PlayerPosition());
    // Either condition will do, because the car rolls on: the player may be more than 1.2 m out on
    // the driver's side, or already over 2.5 m ahead of or behind its middle.
    EXPECT_TRUE(local.x < -1.2f || std::abs(local.z) > 2.5f) << local.x << ", " << local.z;
    EXPECT_GT(glm::distance(PlayerPosition(), Sedan().GetTransform().Position()), 2.0f);
}

TEST_F(CarFixture, EAtTheOccupiedCarPullsItsDriverOutAndSeatsThePlayer) {
    game::Car& car = *scene.occupiedCar;
    game::Character& driver = *scene.seatedDriver;
    Frames(60);
    // Without a seated driver there would be nobody to pull out, and the test would show an
    // ordinary entry.
    ASSERT_EQ(PassengerOf(driver).State(), PassengerState::Inside);
    WalkTo(car.DriverSit().GetEntryPoint());
    Record(car.DriverSit(), {{"player", scene.player}, {"driver", &driver}});
    HoldKey(KeyCode::E, 1);
    Frames(300);  // the pull, the driver's way out, the player's way in

    // The seat changes hands before the driver has finished leaving: the player starts entering
    // while the driver is still on the way out, and the driver's normal exit is logged only after
    // that.
    EXPECT_EQ(log, (Strings{"seat:StartedExiting", "driver:Ejected by player", "seat:Ejected",
                            "player:StartedEjecting", "seat:StartedEntering", "player:StartedEntering",
                            "driver:Exited Normal", "seat:FinishedEntering"}));
    game::CarSit* sit = nullptr;
    ASSERT_TRUE(Player().CanDrive(sit));
    EXPECT_EQ(sit, &car.DriverSit());
    EXPECT_EQ(Seat(), nlohmann::json({{"state", "seated"}, {"driver", true}, {"car", "PoliceCar"}}));
    // The driver stands on the street beside its door.
    EXPECT_EQ(PassengerOf(driver).State(), PassengerState::Outside);
    EXPECT_EQ(driver.GetTransform().Parent(), nullptr);
    EXPECT_TRUE(driver.IsAlive());
    const glm::vec3 out = driver.GetTransform().Position();
    EXPECT_NEAR(out.y, start.y, 0.1f);
    // Negative x again is the driver's side; a full metre from the middle puts the driver beside
    // the body.
    EXPECT_LT(InCar(car, out).x, -1.0f) << "on the driver's side, outside the body";
}

TEST_F(CarFixture, InABackSeatTheSummarySaysPassengerAndEWalksThePlayerOutBesideTheDoor) {
    game::Car& car = *scene.occupiedCar;
    // Seats are picked by position in the list, so this index has to keep meaning the rear left
    // one.
    game::CarSit& rearLeft = *car.Sits()[2];
    WalkTo(rearLeft.GetEntryPoint());
    // The nearest seat would be the driver's: this one is asked for by name.
    ASSERT_TRUE(Player().Enter(rearLeft));
    Frames(180);
    EXPECT_EQ(Seat(), nlohmann::json({{"state", "seated"}, {"driver", false}, {"car", "PoliceCar"}}));

    glm::vec3 facingWhenOut{0.0f};
    Player().Exited().Subscribe([&](game::CarSit&, game::CharacterInVehicle::ExitType) {
        facingWhenOut = scene.player->GetTransform().Forward();
    });
    HoldKey(KeyCode::E, 1);
    // Unlike the jump at speed, leaving a standing car passes through an exiting state while the
    // clip plays.
    EXPECT_EQ(Seat(), nlohmann::json({{"state", "exiting"}, {"driver", false}, {"car", "PoliceCar"}}));
    Frames(120);  // the getting-out clip
    EXPECT_EQ(Seat(), nlohmann::json({{"state", "outside"}}));
    // Let go on the street beside its door, facing away from the car (then the player turns
    // where the camera looks).
    const glm::vec3 door = rearLeft.GetExitPoint();
    EXPECT_LT(glm::length(glm::vec2(PlayerPosition().x - door.x, PlayerPosition().z - door.z)), 0.1f);
    EXPECT_NEAR(PlayerPosition().y, start.y, 0.05f);
    // The rear left door opens to the car's left, so facing away means facing against its right
    // vector. A dot product below -0.99 allows about 8 degrees of error.
    EXPECT_LT(glm::dot(facingWhenOut, car.GetTransform().Right()), -0.99f);
}

}  // namespace

TEST_F(CarFixture, APedestrianBesideAParkedCarCanGetInAtTheWheel) {
    game::Character& jogger = *scene.targets[3];
    // The pedestrian is put straight at the driver's door, since the nearest seat is the one that
    // will be tried.
    jogger.GetTransform().SetPositionAndRotation(Sedan().DriverSit().GetEntryPoint(),
                                                 Sedan().GetTransform().Rotation());
    Frames(30);
    auto* enter = jogger.GetComponentInChildren<game::CarEnter>();
    ASSERT_NE(enter, nullptr) << "pedestrians use cars as the player does";
    ASSERT_EQ(enter->TryEnterNearest(), game::CarEnter::Result::Success);
    Frames(180);

    EXPECT_EQ(PassengerOf(jogger).State(), PassengerState::Inside);
    game::IPassenger* atTheWheel = nullptr;
    ASSERT_TRUE(Sedan().DriverSit().TryGetPassenger(atTheWheel));
    // Both sides are compared as the same interface type, so this checks that it is the very same
    // passenger.
    EXPECT_EQ(atTheWheel, static_cast<game::IPassenger*>(&PassengerOf(jogger)));
}

TEST_F(CarFixture, ThePlayerFiresNoGunFromTheSeat) {
    WalkTo(Sedan().DriverSit().GetEntryPoint());
    HoldKey(KeyCode::Tab, 1);
    // The pistol has to be in hand before getting in, otherwise an unchanged clip would prove
    // nothing.
    ASSERT_EQ(Equipped(), game::WeaponLoadout::kPistolIndex);
    HoldKey(KeyCode::E, 1);
    Frames(180);
    ASSERT_EQ(Player().State(), PassengerState::Inside);
    // The cast to a reference throws if the equipped weapon is not a gun, which fails the test at
    // once.
    auto& pistol = dynamic_cast<game::Gun&>(scene.arsenal->EquippedWeapon());
    // Counted once seated, so the click below is the only shot that could change it.
    const int clip = pistol.BulletsInClip();
    Click();
    Frames(30);
    EXPECT_EQ(pistol.BulletsInClip(), clip);
}

// A busy gun keeps the player out of the car until it is done.
TEST_F(CarFixture, EIsRefusedDuringAShotsCooldownAndAReloadAndAcceptedOnceTheGunIsDone) {
    WalkTo(Sedan().DriverSit().GetEntryPoint());
    HoldKey(KeyCode::Tab, 1);
    auto& pistol = dynamic_cast<game::Gun&>(scene.arsenal->EquippedWeapon());
    const int clip = pistol.BulletsInClip();
    Click();
    // One bullet fewer proves the shot was fired, so the cooldown is running when E is pressed
    // next.
    ASSERT_EQ(pistol.BulletsInClip(), clip - 1);
    HoldKey(KeyCode::E, 1);
    EXPECT_EQ(Player().State(), PassengerState::Outside) << "in the shot's cooldown";
    // Lets the cooldown pass, so that the next refusal can come only from the reload.
    Frames(30);
    HoldKey(KeyCode::R, 1);
    float reloadLeft = 0.0f;
    // Succeeds only while a reload is under way, which confirms that R took effect before E is
    // tried.
    ASSERT_TRUE(pistol.TryGetRemainingReloadTime(reloadLeft));
    HoldKey(KeyCode::E, 1);
    EXPECT_EQ(Player().State(), PassengerState::Outside) << "in the reload";
    Frames(90);
    ASSERT_FALSE(pistol.TryGetRemainingReloadTime(reloadLeft));
    HoldKey(KeyCode::E, 1);
    // The same key at the same spot now works, so the two refusals were due to the gun and not to
    // the distance from the door.
    EXPECT_EQ(Player().State(), PassengerState::Entering);
}

TEST_F(CarFixture, AParkedCarAgainstAPedestrianLyingInTheRoadHurtsHim) {
    game::Character& jogger = *scene.targets[3];
    const engine::Transform& sedan = Sedan().GetTransform();
    jogger.GetTransform().SetPositionAndRotation(sedan.Position() + sedan.Right() * 1.2f, sedan.Rotation());
    // Three seconds of lying outlast the 60 frames below, so the pedestrian does not get up during
    // the check.
    jogger.GetComponent<game::Laying>()->LayFor(3.0f);
    const float health = jogger.Health();
    Frames(60);
    EXPECT_LT(jogger.Health(), health);
    // The car was never driven, so the harm comes from contact with a standing car and not from
    // being run over.
    EXPECT_NEAR(Sedan().Speed(), 0.0f, 0.1f) << "at rest all along";
}
