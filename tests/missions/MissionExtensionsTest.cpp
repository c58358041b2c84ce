/*
 * Plays the placed missions frame by frame in the full game scene to check their extensions: the
 * gangster driver, the car to be driven, and the people handed out by the mission pools. A test
 * starts a mission by id, fetches the extension from its runner by type, and runs frames until a
 * passenger reaches the state it needs. Restart tests fail the mission, start it again and then
 * look at which people and cars of the earlier run are still active. Pointers to those have to be
 * kept before the restart, because the extension then answers with new ones.
 */
#include "missions/MissionFixture.h"

#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/AI/Templates/BehaviourContent.h"
#include "Plugins/App/AI/Vehicles/CarControlAI.h"
#include "Plugins/App/Spawning/Pools/CarPool.h"
#include "Plugins/App/Vehicles/CarExt.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Scripts/Missions/Extensions/DriveCarMissionExtension.h"
#include "Scripts/Missions/Extensions/GangsterDriverExtension.h"
#include "Scripts/Missions/Extensions/MissionCars.h"
#include "Scripts/Missions/Kinds/HitTriggerTerminalDecisionNode_BasedOnShooting.h"
#include "Scripts/Missions/Kinds/ShootingToggle.h"

namespace {

using engine::KeyCode;
using mission_test::StateName;

class MissionExtensions : public mission_test::MissionFixture {
protected:
    // Returns the first extension of that type. It throws when there is none, so callers can hold
    // a reference without a null check, and that reference is used across restarts of the mission.
    template <class T>
    T& ExtensionOf(const std::string& id) {
        for (const auto& extension : Runner(id).Extensions())
            if (auto* found = dynamic_cast<T*>(extension.get())) return *found;
        throw std::runtime_error("no such extension on " + id);
    }
    static game::CharacterInVehicle& Passenger(const game::Character& person) {
        return *person.GetGameObject().GetComponentInChildren<game::CharacterInVehicle>();
    }
    // Whom the person remembers as the danger, or null.
    static game::ITarget* Aggressor(const game::Character& person) {
        game::ITarget* source = nullptr;
        person.GetGameObject().GetComponentInChildren<game::DangerMemory>()->TryGetLastDangerSource(source);
        return source;
    }
    // The tests read an active object as handed out and an inactive one as back in its pool.
    static bool IsOut(const game::Character& person) { return person.GetGameObject().ActiveSelf(); }
    static bool IsOut(const game::Car& car) { return car.GetGameObject().ActiveSelf(); }
    // Runs frames until the passenger is in that state; false when it never came.
    bool FramesUntil(const game::CharacterInVehicle& passenger, game::PassengerState state, int most) {
        // The state is checked before each frame, so a passenger already there costs no frame at
        // all. The check after the loop covers a state reached on the very last frame.
        for (int frame = 0; frame < most; ++frame) {
            if (passenger.State() == state) return true;
            Frames(1);
        }
        return passenger.State() == state;
    }
    // The player walks to the car's driver door and presses the enter key.
    void PlayerGetsInto(const game::Car& car) {
        PutPlayerAt(game::MissionCars::DriverSeat(car).GetEntryPoint());
        HoldKey(KeyCode::E, 1);
        // ASSERT ends only this helper and not the test that called it, which goes on to its next
        // line.
        ASSERT_TRUE(FramesUntil(PlayerPassenger(), game::PassengerState::Inside, 240));
    }
    // The same key that gets the player in also gets him out, so he must be seated when this is
    // called.
    void PlayerGetsOut() {
        HoldKey(KeyCode::E, 1);
        ASSERT_TRUE(FramesUntil(PlayerPassenger(), game::PassengerState::Outside, 240));
    }
    // Collects into a new list on each call, so the size tells how many destinations are shown at
    // this moment.
    std::vector<glm::vec3> Destinations(const std::string& id) {
        std::vector<glm::vec3> points;
        Runner(id).GetMission().GetDisplayedDestinationPoints(points);
        return points;
    }
};

TEST_F(MissionExtensions, TheGangsterDriverDrivesHisRoundAndTurnsOnThePlayerOnlyOnFootAfterTheDelay) {
    Start("drive_by");
    auto& driver = ExtensionOf<game::GangsterDriverExtension>("drive_by");
    // The gangster and the car of this run; both are checked for null before the passenger is
    // looked up.
    game::Character* gangster = driver.Gangster();
    game::Car* car = driver.GangsterCar();
    ASSERT_NE(gangster, nullptr);
    ASSERT_NE(car, nullptr);
    game::CharacterInVehicle& passenger = Passenger(*gangster);
    ASSERT_TRUE(FramesUntil(passenger, game::PassengerState::Inside, 120)) << "he takes the wheel";
    EXPECT_TRUE(game::CarExt::CharacterInside(car, gangster));
    ASSERT_EQ(driver.PathEndpoints().size(), 4u);
    // Each endpoint is put through the road lookup again and must come back almost unchanged,
    // which holds only if it lay on the road already.
    for (const glm::vec3& point : driver.PathEndpoints())
        EXPECT_LT(glm::distance(game::MissionCars::OnRoad(world, point), point), 0.1f) << "on the road";

    // Driving: at his set speed, and left alone while seated however long it takes.
    const glm::vec3 from = car->GetTransform().Position();
    float fastest = 0.0f;
    // Runs one frame at a time because the top speed and a brief change of aggressor could be
    // missed by looking only at the end.
    for (int frame = 0; frame < 420; ++frame) {
        Frames(1);
        fastest = std::max(fastest, car->Speed());
        // Anyone else who hurts him (a crash with the traffic) may become his aggressor.
        ASSERT_NE(Aggressor(*gangster), scene.player) << "frame " << frame;
    }
    EXPECT_GT(glm::distance(car->GetTransform().Position(), from), 15.0f) << "he drives off";
    // The mission's speed is 6, and the extra 1.5 allows for overshoot while the car is being
    // controlled.
    EXPECT_LT(fastest, 6.0f + 1.5f) << "at most the mission's speed";

    // Out of the car he goes for the player within the next four frames.
    passenger.Exit(true, true);
    ASSERT_TRUE(FramesUntil(passenger, game::PassengerState::Outside, 60));
    // The delay ran out while he was driving, so being seated was all that held him back, and a
    // few frames on foot are enough.
    Frames(4);
    EXPECT_EQ(Aggressor(*gangster), scene.player);
    EXPECT_EQ(StateName(driver.Gangster()
                            ->GetGameObject()
                            .GetComponentInChildren<game::ChooseBehaviour>()
                            ->ActiveFsa()
                            ->CurrentState()),
              "Fight");
}

TEST_F(MissionExtensions, TheGangsterDriverWaitsOutTheDelayAndIsLeftAloneWhileThePlayerIsDead) {
    Start("drive_by");
    auto& driver = ExtensionOf<game::GangsterDriverExtension>("drive_by");
    game::Character& gangster = *driver.Gangster();
    game::CharacterInVehicle& passenger = Passenger(gangster);
    ASSERT_TRUE(FramesUntil(passenger, game::PassengerState::Inside, 120));
    // He gets out early, so now only the delay keeps him from turning on the player.
    passenger.Exit(true, true);
    ASSERT_TRUE(FramesUntil(passenger, game::PassengerState::Outside, 60));
    Frames(120);  // under 5 s since the start
    // Compared with the player and not with null, because someone else in the scene may have hurt
    // him.
    EXPECT_NE(Aggressor(gangster), scene.player) << "not before the delay";

    // Enough damage to kill at once, while the delay is still running, so all the frames that
    // follow are spent with a dead player.
    scene.player->Hit(game::DangerArgs(10000.0f, game::DamageType::Gun, glm::vec3(0, 0, 1)));
    ASSERT_FALSE(scene.player->IsAlive());
    Frames(300);
    EXPECT_NE(Aggressor(gangster), scene.player) << "the dead player pauses the clock and the gangster";
}

// Who sits where decides what a restart takes back. A gangster at the wheel stays out with his car
// and the extension picks a new pair; one on foot goes back to his pool, and so does his empty
// car.
TEST_F(MissionExtensions, ARestartLeavesAGangsterAtTheWheelToTheCityAndTakesBackOneOnFoot) {
    game::KillingBase& mission = Start("drive_by");
    auto& driver = ExtensionOf<game::GangsterDriverExtension>("drive_by");
    game::Character* seated = driver.Gangster();
    game::Car* seatedCar = driver.GangsterCar();
    ASSERT_TRUE(FramesUntil(Passenger(*seated), game::PassengerState::Inside, 120));
    mission.ForceFail();
    Start("drive_by");
    EXPECT_TRUE(IsOut(*seated)) << "still driving";
    EXPECT_TRUE(IsOut(*seatedCar));
    EXPECT_NE(driver.Gangster(), seated);
    EXPECT_NE(driver.GangsterCar(), seatedCar);

    // Fetched again because the restart replaced both; seated and seatedCar still point to the
    // first pair.
    game::Character* walker = driver.Gangster();
    game::Car* emptyCar = driver.GangsterCar();
    ASSERT_TRUE(FramesUntil(Passenger(*walker), game::PassengerState::Inside, 120));
    Passenger(*walker).Exit(true, true);
    ASSERT_TRUE(FramesUntil(Passenger(*walker), game::PassengerState::Outside, 60));
    mission.ForceFail();
    Start("drive_by");
    EXPECT_FALSE(IsOut(*walker)) << "back in his pool";
    EXPECT_FALSE(IsOut(*emptyCar)) << "nobody in it: back in its pool";
    // The first pair was let go at the first restart, so a second one must not reach back for it.
    EXPECT_TRUE(IsOut(*seated)) << "not the mission's any more";
}

TEST_F(MissionExtensions, TheMissionCarIsShownUntilThePlayerSitsInItAndStaysWhileHeUsesIt) {
    game::KillingBase& mission = Start("borrowed_wheels");
    auto& wheels = ExtensionOf<game::DriveCarMissionExtension>("borrowed_wheels");
    game::Car* car = wheels.MissionCar();
    ASSERT_NE(car, nullptr);
    Frames(30);
    ASSERT_EQ(Destinations("borrowed_wheels").size(), 1u);
    EXPECT_LT(glm::distance(Destinations("borrowed_wheels")[0], car->GetTransform().Position()), 0.01f);

    PlayerGetsInto(*car);
    EXPECT_TRUE(Destinations("borrowed_wheels").empty()) << "he sits in it";
    // The mission fails while the player is still seated, so the restart finds its old car in use
    // and has to hand out another.
    mission.ForceFail();
    Start("borrowed_wheels");
    EXPECT_TRUE(IsOut(*car)) << "the player's car is not taken from under him";
    EXPECT_NE(wheels.MissionCar(), car);

    // Nobody ever sits in this second car. The player only leaves the first one, so the single
    // destination shown afterwards is the new car, and the next restart can take it back.
    game::Car* second = wheels.MissionCar();
    PlayerGetsOut();
    EXPECT_EQ(Destinations("borrowed_wheels").size(), 1u) << "the new car";
    mission.ForceFail();
    Start("borrowed_wheels");
    EXPECT_FALSE(IsOut(*second)) << "never used: back in its pool";
}

TEST_F(MissionExtensions, AnArmedMissionPersonAnswersWithTheShootingTriggerAndADisarmedOneWithTheOther) {
    game::KillingBase& mission = Start("street_sweep");
    game::Character& gangster = mission.Targets().front().GetCharacter();
    engine::GameObject& fsaObject = gangster.GetGameObject()
                                        .GetComponentInChildren<game::ChooseBehaviour>()
                                        ->ActiveFsa()
                                        ->GetGameObject();
    const game::EasyTriggerRef shoot = content.behaviours->FindTrigger("fight");
    const game::EasyTriggerRef run = content.behaviours->FindTrigger("flee");
    // Placed under the gangster's own state machine, so the node belongs to the person whose
    // toggle is switched off below. The first trigger is the answer while he may shoot, the second
    // the answer once he may not.
    auto& node = world.CreateGameObject("Shooting Node", &fsaObject.GetTransform())
                     .AddComponent<game::HitTriggerTerminalDecisionNode_BasedOnShooting>(shoot, run);
    const game::DangerArgs args(1.0f, game::DamageType::Gun, glm::vec3(0, 0, 1));
    game::EasyTriggerRef trigger = nullptr;
    EXPECT_TRUE(node.Decide(nullptr, args, trigger));
    EXPECT_EQ(trigger, shoot);
    gangster.GetGameObject().GetComponentInChildren<game::ShootingToggle>()->Disable();
    // The variable still holds the first answer, so finding the other trigger in it shows that the
    // node wrote a new one. Decide returns true both times; only the trigger tells the cases
    // apart.
    EXPECT_TRUE(node.Decide(nullptr, args, trigger));
    EXPECT_EQ(trigger, run);
}

TEST_F(MissionExtensions, EachMissionPoolHandsOutPeopleWithWhatTheMissionsNeed) {
    struct Case {
        const char* pool;
        game::spawning::CharacterPool* found;
        bool drives;
    };
    // The tag type cannot be deduced from an argument, hence the explicit operator() calls in the
    // table. A missing tag gives null here, and the loop reports it under the name of the pool.
    const auto pool = [&]<class Tag>() {
        Tag* tag = world.FindObjectOfType<Tag>(true);
        return tag != nullptr ? tag->GetGameObject().template GetComponent<game::spawning::CharacterPool>()
                              : nullptr;
    };
    const Case cases[] = {
        {"gangsters", pool.operator()<game::GangsterNpcPoolTag>(), false},
        {"gangsters who arrive by car", pool.operator()<game::CarGangsterNpcPoolTag>(), true},
        {"gangster drivers", pool.operator()<game::CarOnlyGangsterNpcPoolTag>(), true},
        {"the VIP", pool.operator()<game::VipNpcPoolTag>(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pool);
        ASSERT_NE(c.found, nullptr);
        game::Character& person = c.found->Get(start + forward * 40.0f, {1, 0, 0, 0});
        const engine::GameObject& object = person.GetGameObject();
        EXPECT_NE(object.GetComponentInChildren<game::MissionTargetMarker>(), nullptr);
        EXPECT_NE(object.GetComponentInChildren<game::ShootingToggle>(), nullptr);
        EXPECT_NE(object.GetComponentInChildren<game::DangerMemory>(), nullptr);
        EXPECT_NE(object.GetComponentInChildren<game::ChooseBehaviour>()->ActiveFsa(), nullptr);
        // Works in both directions: people who arrive by car or drive must have the component, and
        // the others must not.
        EXPECT_EQ(object.GetComponentInChildren<game::CarControlAI>(true) != nullptr, c.drives);
        // Hands the person back before the next pool is tried, so none of them stays in the scene.
        game::MissionPeople::GiveBack(&person);
    }
}

}  // namespace
