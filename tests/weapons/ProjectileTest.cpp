/*
 * Sets off rockets directly and from a launcher, and checks who is hurt, in which order the
 * effects come, and when a launch is delayed or dropped. The explosion tests use a blast reaching
 * 100 units and 100 damage, which makes the expected numbers easy to read, and collect victims and
 * rocket events in one log. The launcher tests count Shot and Missed events and compare them with
 * the rockets taken from the pool. Both fixtures make the rocket pool before anything asks for a
 * rocket.
 */
#include "WeaponsFixture.h"

#include "Plugins/App/Characters/IHittable.h"
#include "Plugins/App/Weapons/Rpg.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

namespace {

using namespace weapons_test;
using game::WeaponLoadout;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ExplosionTest : public WeaponsTest {
protected:
    // With Damage also at 100, a victim at distance d loses 100 - d.
    ExplosionTest() { MakeRocketPool(100.0f); }

    // A pooled rocket goes back to the pool when it ends, while an unpooled one is a separate copy
    // of the same prefab that is destroyed. Both log their events in the same way.
    game::ExplosiveProjectile& Rocket(const glm::vec3& position, const glm::vec3& velocity = glm::vec3(0.0f),
                                      bool pooled = true) {
        game::Bullet* bullet = nullptr;
        if (pooled) {
            bullet = rocketPool->Create(position, glm::quat(1, 0, 0, 0));
        } else {
            engine::GameObject& copy = world.Instantiate("Rocket");
            copy.GetTransform().SetPosition(position);
            bullet = copy.GetComponent<game::Bullet>();
        }
        // The reference form of the cast throws if the prefab carries another kind of bullet, so a
        // wrong setup stops the test here.
        auto& rocket = dynamic_cast<game::ExplosiveProjectile&>(*bullet);
        rocket.Damage = 100.0f;
        rocket.StartMovingAlong(velocity);
        rocket.Exploded().Subscribe([this](game::Bullet&) { log.push_back("exploded"); });
        rocket.PreDestroyed().Subscribe([this](game::Bullet&) { log.push_back("pre-destroyed"); });
        return rocket;
    }

    // The handler keeps a reference to the object, which therefore has to live as long as it can
    // be hit.
    game::Character& Victim(engine::GameObject& object) {
        auto& character = *object.GetComponent<game::Character>();
        character.WasHit().Subscribe([this, &object](game::IHittable&, const game::DangerArgs& args) {
            log.push_back(fmt::format("{} {}", object.Name(), args.Damage));
        });
        return character;
    }

    std::vector<std::string> log;
};

TEST_F(ExplosionTest, DamageFallsOffWithDistanceOncePerCollider) {
    // Distance 25 gives exactly 75, so it is measured to the person's position and not to the
    // capsule's surface, which is nearer.
    Victim(Person("Near", {25, 0, 0}, game::Team::Enemy));
    Victim(Person("Half", {0, 0, 50}, game::Team::Enemy));
    // At exactly the radius the person still gets a hit, with 0 damage.
    Victim(Person("Edge", {-100, 0, 0}, game::Team::Enemy));
    engine::GameObject& twice = Person("Twice", {0, 0, -75}, game::Team::Enemy);
    // A second collider on the same person: the blast treats each collider separately, so "Twice
    // 25" is logged two times.
    twice.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    Victim(twice);
    Person("Outside", {0, 0, 120}, game::Team::Enemy);

    Rocket({0, 0, 0}).Destroy();

    // The order in which the colliders are found is left open. The order of the last two events
    // matters and is checked separately.
    EXPECT_THAT(log, ::testing::UnorderedElementsAre("Near 75", "Half 50", "Edge 0", "Twice 25", "Twice 25",
                                                     "exploded", "pre-destroyed"));
    EXPECT_EQ(log.back(), "pre-destroyed");
    EXPECT_EQ(log[log.size() - 2], "exploded");
}

TEST_F(ExplosionTest, HurtsTheShooterTooWithTheOwnerAsSource) {
    engine::GameObject& shooter = Person("Shooter", {3, 0, 0}, game::Team::Ally);
    game::Character& owner = Victim(shooter);
    game::ITarget* source = nullptr;
    game::DamageType type = game::DamageType::None;
    glm::vec3 direction{0.0f};
    owner.WasHit().Subscribe([&](game::IHittable&, const game::DangerArgs& args) {
        // The source is read inside the handler, while the arguments of the hit are valid, and
        // compared with the owner afterwards.
        args.TryGetDangerSource(source);
        type = args.DamageType;
        direction = args.Direction;
    });
    game::ExplosiveProjectile& rocket = Rocket({0, 0, 0});
    rocket.Owner = &owner;

    rocket.Destroy();

    EXPECT_EQ(source, &owner);
    EXPECT_EQ(type, game::DamageType::Explosion);
    // The shooter stands on the +X side of the blast, so the direction runs from the explosion to
    // the victim.
    EXPECT_NEAR(direction.x, 1.0f, 1e-5f);
    EXPECT_THAT(log, ElementsAre("Shooter 97", "exploded", "pre-destroyed"));
}

TEST_F(ExplosionTest, DamageComesBeforeThePushAndThePushBeforeExploded) {
    engine::GameObject& crate = world.CreateGameObject("Crate");
    crate.GetTransform().SetPosition({0, 0, 10});
    auto& body = crate.AddComponent<engine::Rigidbody>();
    // Without gravity the crate stays at rest until the blast, so whatever speed it has later
    // comes from the push.
    body.SetUseGravity(false);
    body.SetMass(10.0f);
    crate.AddComponent<engine::BoxCollider>();
    auto& character = crate.AddComponent<game::Character>();
    character.SetInitialTeam(game::Team::Enemy);
    Frames(1);  // the crate joins the simulation
    float speedWhenHit = -1.0f;
    glm::vec3 velocityWhenExploded{0.0f};
    // Samples the speed during the hit. Zero here and more than 1 in the Exploded handler pin down
    // the order: damage, push, Exploded.
    character.WasHit().Subscribe(
        [&](game::IHittable&, const game::DangerArgs&) { speedWhenHit = glm::length(body.Velocity()); });
    game::ExplosiveProjectile& rocket = Rocket({0, 0, 0});
    rocket.Exploded().Subscribe([&](game::Bullet&) { velocityWhenExploded = body.Velocity(); });

    rocket.Destroy();

    EXPECT_EQ(speedWhenHit, 0.0f);
    EXPECT_GT(velocityWhenExploded.z, 1.0f);  // pushed away from the blast
}

TEST_F(ExplosionTest, TwoCollisionsInOneStepExplodeOnce) {
    // Two walls meeting at the rocket's height: it touches both in the same step. Not from a pool,
    // so the rocket stays until the end of the frame and hears both.
    for (float y : {0.5f, 1.5f}) {
        engine::GameObject& wall = world.CreateGameObject(y < 1.0f ? "Low" : "High");
        // The boxes are 1 high, so they cover y from 0 to 1 and from 1 to 2 and meet at the
        // rocket's y = 1. Their front faces are at z = 5.
        wall.GetTransform().SetPosition({0, y, 5.5f});
        wall.AddComponent<engine::BoxCollider>().SetSize({2, 1, 1});
    }
    Victim(Person("Bystander", {3, 0, 5}, game::Team::Enemy));
    int collisions = 0;
    struct CollisionCounter final : engine::Component {
        explicit CollisionCounter(int& count) : count(count) {}
        void OnCollisionEnter(const engine::Collision&) override { ++count; }
        int& count;
    };
    game::ExplosiveProjectile& rocket = Rocket({0, 1, 0}, {0, 0, 20}, false);
    rocket.GetGameObject().AddComponent<CollisionCounter>(collisions);
    // The rocket is destroyed during the frames below, so its reference must not be used after
    // them. The handle can still be asked.
    engine::Handle<engine::GameObject> rocketObject(&rocket.GetGameObject());

    // At 20 units per second a frame covers 2.5, so the front at z = 5 is reached within three
    // frames.
    Frames(3);

    EXPECT_EQ(collisions, 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "exploded"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "pre-destroyed"), 1);
    // rfind with position 0 tests for a prefix, so the entry counts whatever damage follows the
    // name.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.rfind("Bystander", 0) == 0; }),
              1);
    EXPECT_FALSE(rocketObject.IsAlive());
}

TEST_F(ExplosionTest, RunningOutOfLifetimeExplodesOnceAndGoesBackToThePool) {
    // High above the ground and slow, about 3 units in 3 s, so it meets nothing and the lifetime
    // alone ends it.
    game::ExplosiveProjectile& rocket = Rocket({0, 50, 0}, {0, 0, 1});
    Frames(24);  // 3 s of flight
    EXPECT_THAT(log, IsEmpty());
    Frames(1);
    EXPECT_THAT(log, ElementsAre("exploded", "pre-destroyed"));
    // The pool keeps the object, which is why this reference still works after the explosion.
    rocket.Destroy();  // already gone: nothing more
    Frames(2);
    EXPECT_THAT(log, ElementsAre("exploded", "pre-destroyed"));
    EXPECT_EQ(rocketPool->IdleCount(), rocketPool->Capacity());
}

class RocketLauncherTest : public WeaponsTest {
protected:
    RocketLauncherTest() {
        MakeRocketPool(4.0f);
        arsenal = &ArmedPerson("Shooter", {0, 0, 0}, game::Team::Ally, {{&fists, 0}, {&rocketLauncher, 3}});
        arsenal->SetEquippedWeaponIndex(WeaponLoadout::kRocketLauncherIndex);
        launcher = &WeaponAt<game::Rpg>(*arsenal, WeaponLoadout::kRocketLauncherIndex);
        launcher->Shot().Subscribe([this](game::Gun&, const glm::vec3&, const glm::vec3& direction) {
            ++shots;
            lastDirection = direction;
        });
        launcher->Missed().Subscribe([this](game::Gun&, const glm::vec3&, const glm::vec3&) { ++misses; });
        Frames(1);
    }

    // Every rocket that is not idle in the pool counts as flying.
    int RocketsInFlight() const { return static_cast<int>(rocketPool->Capacity() - rocketPool->IdleCount()); }

    game::CharacterArsenal* arsenal = nullptr;
    game::Rpg* launcher = nullptr;
    int shots = 0;
    int misses = 0;
    glm::vec3 lastDirection{0.0f};
};

TEST_F(RocketLauncherTest, RocketLeavesAfterTheDelay) {
    launcher->Use();
    // The round leaves the clip when Use is called, not when the rocket starts 0.25 s later.
    EXPECT_EQ(launcher->BulletsInClip(), 0);
    Frames(1);
    EXPECT_EQ(RocketsInFlight(), 0);
    EXPECT_EQ(shots, 0);
    Frames(1);  // 0.25 s

    EXPECT_EQ(RocketsInFlight(), 1);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(misses, 0);
    EXPECT_NEAR(lastDirection.z, 1.0f, 1e-5f);
}

TEST_F(RocketLauncherTest, PuttingItAwayDropsThePendingRocketAndItsRound) {
    launcher->Use();
    Frames(1);
    arsenal->SetEquippedWeaponIndex(WeaponLoadout::kFistsIndex);
    // Four frames are 0.5 s, twice the launch delay. The same wait after drawing the launcher
    // again shows that the launch was dropped and not just put off.
    Frames(4);
    arsenal->SetEquippedWeaponIndex(WeaponLoadout::kRocketLauncherIndex);
    Frames(4);

    EXPECT_EQ(RocketsInFlight(), 0);
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(launcher->PendingLaunches(), 0u);
    // Re-equipped with an empty clip: the reserve of 2 left after the first fill is reloading.
    EXPECT_EQ(launcher->TotalProjectilesCount(), 2);
}

TEST_F(RocketLauncherTest, AtMostOneLaunchPerFrame) {
    // Two rounds are needed for two launches. Use is then called twice without asking CanBeUsed,
    // so both fall due at the same time.
    launcher->SetBulletsInClip(2);
    launcher->Use();
    launcher->Use();
    Frames(2);
    EXPECT_EQ(shots, 1);
    // After 0.25 s both are due, but one stays queued until the next frame.
    EXPECT_EQ(launcher->PendingLaunches(), 1u);
    Frames(1);
    EXPECT_EQ(shots, 2);
}

}  // namespace
