/*
 * Lets the scene's traffic drive by itself and then disturbs it with gunfire. The first test
 * watches every car for a minute and judges where it ends up, how far it went and how long it
 * stood blocked; the second gives two drivers different behaviours and compares their answers to a
 * shot. Both rely on scene.drivers[i] being the driver of scene.traffic[i], so the two lists have
 * to keep the same order.
 */
#include "GameFixture.h"

#include "Plugins/App/AI/ChooseBehaviour.h"
#include "Plugins/App/AI/Templates/BehaviourContent.h"
#include "Plugins/App/AI/Vehicles/CarControlAI.h"
#include "Plugins/App/AI/Vehicles/CarSensors.h"
#include "Plugins/App/AI/Vehicles/Sensor.h"
#include "Plugins/App/AI/Vehicles/TrafficCensus.h"
#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/Shared/GameLayers.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"

#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <array>

namespace {

// The scene's traffic as it drives the district rings.
class TrafficTest : public GameFixture {
protected:
    // The name comes from the state the person's active machine is in, which must exist. A missing
    // state, or one that is not an engine::Object, gives "none" instead of a crash, so a
    // comparison with a state name simply fails.
    std::string StateOf(const game::Character& person) const {
        const game::EasyFsa* fsa = person.GetComponent<game::ChooseBehaviour>()->ActiveFsa();
        const auto* state = dynamic_cast<const engine::Object*>(fsa->CurrentState());
        return state != nullptr ? state->Name() : "none";
    }
    static game::CharacterInVehicle& PassengerOf(const game::Character& person) {
        return *person.GetComponentInChildren<game::CharacterInVehicle>();
    }
    // CanDrive wants somewhere to report the seat; only its yes or no matters here, so the seat is
    // dropped.
    static bool Drives(const game::Character& person) {
        game::CarSit* sit = nullptr;
        return PassengerOf(person).CanDrive(sit);
    }
    void Play(game::Character& person, const char* behaviour) {
        person.GetComponent<game::ChooseBehaviour>()->SetBehaviour(
            content.behaviours->FindBehaviour(behaviour)->type);
    }
    // Looks for the mesh of the "Car" agent type within 1.5 of the position, so a car standing
    // near a person's walkable ground alone does not pass.
    bool OnCarMesh(glm::vec3 position) const {
        const engine::NavigationSystem& navigation = *engine::NavigationSystem::Find(world);
        engine::NavMeshHit hit;
        return navigation.SamplePosition(position, hit, 1.5f, engine::NavAllAreas,
                                         navigation.AgentTypeId("Car"));
    }
    // Probes with a small box raised 1 above the car's position and turned with it, against the
    // Building layer only. Being smaller than a car, it finds one that has got into a wall, not
    // one merely brushing it.
    bool InsideBuilding(const game::Car& car) const {
        std::array<engine::Collider*, 4> found{};
        return engine::PhysicsWorld::Of(world).OverlapBox(
                   car.GetTransform().Position() + glm::vec3(0, 1, 0), glm::vec3(0.3f), found,
                   car.GetTransform().Rotation(), game::LayerBit(game::GameLayer::Building), false) > 0;
    }
};

TEST_F(TrafficTest, AMinuteOfTrafficKeepsEveryCarOnTheRoadAndNoDriverStuckForGood) {
    ASSERT_GE(scene.traffic.size(), 10u);
    const std::size_t count = scene.traffic.size();
    std::vector<glm::vec3> last(count);
    std::vector<float> travelled(count, 0.0f);
    std::vector<int> standing(count, 0), longestStanding(count, 0);
    int drivenAtStart = 0;
    // 3600 frames at 60 a second make the minute.
    for (int frame = 0; frame < 3600; ++frame) {
        Frames(1);
        if (frame == 120) drivenAtStart = game::TrafficCensus::Of(scene.drivers).driven;
        for (std::size_t i = 0; i < count; ++i) {
            const glm::vec3 now = scene.traffic[i]->GetTransform().Position();
            // Frame 0 has no earlier position to measure from; last is only filled in below.
            // Summing per frame gives the length of the path, so a car that circles back to its
            // start still counts as having moved.
            if (frame > 0) travelled[i] += glm::distance(now, last[i]);
            last[i] = now;
            const game::Character& driver = *scene.drivers[i];
            // Counts only a driver at the wheel with no free way ahead and hardly any speed. Once
            // he gets out or the car rolls again, the run starts over at 0, and only the longest
            // run is kept.
            const bool blockedStill = Drives(driver) &&
                                      !driver.GetComponent<game::CarSensors>()->ForwardIsFree() &&
                                      scene.traffic[i]->Speed() < 0.3f;
            standing[i] = blockedStill ? standing[i] + 1 : 0;
            longestStanding[i] = std::max(longestStanding[i], standing[i]);
        }
    }
    EXPECT_EQ(drivenAtStart, static_cast<int>(count)) << "every driver got in within two seconds";
    int moving = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const game::Car& car = *scene.traffic[i];
        SCOPED_TRACE(car.GetGameObject().Name());
        EXPECT_GT(car.GetTransform().Up().y, 0.7f) << "not on its side or roof";
        EXPECT_TRUE(OnCarMesh(car.GetTransform().Position())) << "on the roads' mesh";
        EXPECT_FALSE(InsideBuilding(car));
        // Backing up after 1 s, out of the car after 3 s with no way round: never held longer.
        EXPECT_LE(longestStanding[i], 240) << "frames standing blocked at the wheel";
        moving += travelled[i] > 100.0f ? 1 : 0;
    }
    // Integer division rounds the threshold down: with 10 cars, 30 / 4 asks for 7 of them to have
    // covered more than 100.
    EXPECT_GE(moving, static_cast<int>(count) * 3 / 4) << "most cars drove a good way";
}

// A shot from the player's pistol at the driver, as the gun's hit publishes it.
void ShootAtDriver(game::DangerEventBus& bus, game::Character& driver, game::Character& player) {
    // Points from the player towards the driver, the way the bullet flies. The two must not stand
    // at the same spot, since a zero vector cannot be normalized.
    const glm::vec3 direction =
        glm::normalize(driver.GetTransform().Position() - player.GetTransform().Position());
    bus.Broadcast(driver, game::DangerArgs(10.0f, game::DamageType::Gun, direction, &player));
}

TEST_F(TrafficTest, AShotDriverFleesAtSpeedOrGetsOutToFightAsHisBehaviourSays) {
    game::Character& calm = *scene.drivers[0];
    game::Character& fighter = *scene.drivers[1];
    Play(calm, "driver");
    Play(fighter, "fighting_driver");
    // Three seconds for both drivers to get in and set off under their new behaviours; the asserts
    // make sure they are at the wheel before anyone shoots.
    Frames(180);
    ASSERT_TRUE(Drives(calm));
    ASSERT_TRUE(Drives(fighter));
    // The player stands a few metres off each in turn when the shot goes off.
    const auto shootFromBeside = [&](game::Character& driver) {
        // Placed 6 to the driver's right at the moment of the call, because the cars have moved on
        // since the last one. Two frames pass before the shot, and one after it lets the behaviour
        // react.
        scene.player->GetTransform().SetPosition(driver.GetTransform().Position() +
                                                 driver.GetTransform().Right() * 6.0f);
        Frames(2);
        ShootAtDriver(content.bus, driver, *scene.player);
        Frames(1);
    };
    shootFromBeside(fighter);
    EXPECT_EQ(StateOf(fighter), "Fight");
    Frames(240);
    EXPECT_EQ(PassengerOf(fighter).State(), game::PassengerState::Outside) << "out of the car to fight";

    shootFromBeside(calm);
    EXPECT_EQ(StateOf(calm), "FleeAtWheel");
    float fastest = 0.0f;
    // Watches for at most 5 s and stops early when he leaves the wheel or the state, so the top
    // speed is taken from the flight itself.
    for (int frame = 0; frame < 300 && Drives(calm); ++frame) {
        Frames(1);
        fastest = std::max(fastest, scene.traffic[0]->Speed());
        if (StateOf(calm) != "FleeAtWheel") break;
    }
    // The limit is read from the content, so the check follows a change in the designers' speed;
    // the extra 1.0 rules out a slight overshoot in ordinary driving.
    const float usualLimit = content.behaviours->Traffic().driver.driving.maxSpeed;
    EXPECT_GT(fastest, usualLimit + 1.0f) << "floors it past the city speed";
}

}  // namespace
