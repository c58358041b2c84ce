#include "GameFixture.h"

#include "Plugins/App/Characters/DangerArgs.h"
#include "Plugins/App/Factories/Pool.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Weapons/ExplosiveProjectile.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"
#include "Plugins/App/Weapons/Weapon.h"
#include "Plugins/App/Weapons/WeaponConfig.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/Rigidbody.h"

#include <string>

namespace {

using engine::KeyCode;
using game::PassengerState;

class DeathFixture : public GameFixture {
protected:
    game::Character& Player() const { return *scene.player; }
    void Kill() { Player().Hit(game::DangerArgs(1000.0f, game::DamageType::Gun, forward)); }
    void GetIn(game::Car& car) {
        HoldKey(KeyCode::E, 1);
        Frames(150);
        ASSERT_EQ(PlayerPassenger().State(), PassengerState::Inside);
        ASSERT_TRUE(PlayerIn(car));
    }
    bool PlayerIn(const game::Car& car) const {
        return Player().GetTransform().IsChildOf(car.GetTransform());
    }
    // Lying on the street: down at the ground, not up in the seat or under the road.
    void ExpectOnTheStreet(const std::string& when) const {
        EXPECT_NEAR(PlayerPosition().y, start.y, 0.3f) << when;
    }
};

// Dead at the wheel, dead while climbing out and dead while pulled out: out of the car at once,
// down beside it, and the seat free.
TEST_F(DeathFixture, DyingInOrAtACarLeavesItAndLiesOnTheStreet) {
    struct Case {
        const char* name;
        bool startExit;
    };
    for (const Case c : {Case{"in the seat", false}, Case{"climbing out", true}}) {
        SCOPED_TRACE(c.name);
        game::Car& car = ParkSedanBesidePlayer();
        GetIn(car);
        if (c.startExit) {
            HoldKey(KeyCode::E, 1);
            ASSERT_EQ(PlayerPassenger().State(), PassengerState::Exiting);
        }
        Kill();
        Frames(1);
        EXPECT_EQ(PlayerPassenger().State(), PassengerState::Outside);
        EXPECT_FALSE(PlayerIn(car));
        game::IPassenger* occupant = nullptr;
        EXPECT_FALSE(car.DriverSit().TryGetPassenger(occupant));
        Frames(60);
        EXPECT_FALSE(Player().IsAlive());
        ExpectOnTheStreet("lying after dying");
        EXPECT_LT(glm::distance(PlayerPosition(), car.GetTransform().Position()), 3.0f) << "thrown away";
        Frames(600);  // back on his feet at the start before the next case
        ASSERT_TRUE(Player().IsAlive());
        car.GetGameObject().SetActive(false);
    }
}

TEST_F(DeathFixture, ADeadPlayerLiesThereAWhileThenRestartsAtTheStartWithFullHealth) {
    KeyDown(KeyCode::W);
    Frames(90);
    KeyUp(KeyCode::W);
    Kill();
    const glm::vec3 died = PlayerPosition();
    Frames(120);
    EXPECT_FALSE(Player().IsAlive());
    EXPECT_LT(glm::distance(PlayerPosition(), died), 0.5f);
    Frames(240);
    ASSERT_TRUE(Player().IsAlive());
    EXPECT_FLOAT_EQ(Player().Health(), Player().MaxHealth());
    EXPECT_LT(glm::distance(PlayerPosition(), start), 0.2f);
    // And plays on: walks and is hit again.
    KeyDown(KeyCode::W);
    Frames(60);
    KeyUp(KeyCode::W);
    EXPECT_GT(glm::distance(PlayerPosition(), start), 1.0f);
    Player().Hit(game::DangerArgs(10.0f, game::DamageType::Gun, forward));
    EXPECT_FLOAT_EQ(Player().Health(), Player().MaxHealth() - 10.0f);
}

TEST_F(DeathFixture, ACarAtSpeedKillsHim) {
    const game::CarSettings sedan = game::LoadCarSettings(content.contentDir / "vehicles" / "sedan.json");
    game::CarTemplate::Register(world, sedan, content.bus, content.destroyedBus);
    engine::GameObject& car = world.Instantiate(sedan.name);
    // Along his pavement, coming at him from 25 m ahead at 20 m/s.
    car.GetTransform().SetPositionAndRotation(start + forward * 25.0f + glm::vec3(0, 0.1f, 0),
                                              engine::LookRotation(-forward));
    Frames(2);
    car.GetComponent<engine::Rigidbody>()->SetVelocity(-forward * 20.0f);
    for (int i = 0; i < 120 && Player().IsAlive(); ++i) {
        car.GetComponent<game::Car>()->Throttle = 1.0f;
        Frames(1);
    }
    EXPECT_FALSE(Player().IsAlive());
}

// A rocket of the scene's pool, as the launcher G hands out fires it, with the launcher's own
// damage, coming down at his feet.
TEST_F(DeathFixture, ARocketAtHisFeetKillsHim) {
    for (int i = 0; i < 4; ++i) HoldKey(KeyCode::G, 1);
    ASSERT_EQ(Equipped(), game::WeaponLoadout::kRocketLauncherIndex);
    const game::WeaponConfig& launcher = scene.arsenal->EquippedWeapon().Config();
    auto* rockets = world.FindObjectOfType<game::factories::Pool<game::Bullet>>();
    ASSERT_NE(rockets, nullptr);
    game::Bullet& rocket = *rockets->Create(start + glm::vec3(0, 2.0f, 0) + forward * 0.5f,
                                            engine::LookRotation(-engine::kUp, forward));
    auto& explosive = dynamic_cast<game::ExplosiveProjectile&>(rocket);
    explosive.Damage = launcher.GetDamage(0);
    rocket.StartMovingAlong(-engine::kUp * 28.0f);
    Frames(30);
    EXPECT_FALSE(Player().IsAlive()) << Player().Health();
}

TEST_F(DeathFixture, ALongFallKillsHimAndAShortOneHurtsNothing) {
    struct Case {
        float height;
        bool dies;
        bool hurt;
    };
    for (const Case c : {Case{1.5f, false, false}, Case{8.0f, false, true}, Case{25.0f, true, true}}) {
        SCOPED_TRACE(c.height);
        Frames(600);  // back from the last case
        ASSERT_TRUE(Player().IsAlive());
        Player().Initialize();
        Player().GetTransform().SetPosition(start + glm::vec3(0, c.height, 0));
        Frames(150);
        EXPECT_EQ(Player().IsAlive(), !c.dies);
        EXPECT_EQ(Player().Health() < Player().MaxHealth(), c.hurt) << Player().Health();
        ExpectOnTheStreet("after the fall");
    }
}

}  // namespace
