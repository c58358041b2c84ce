#include "SeatFixture.h"

#include "Plugins/App/Characters/Movement/Laying.h"
#include "Plugins/App/Vehicles/Conditions/ColliderConditions.h"
#include "Plugins/App/Vehicles/Hit/CharacterCarHitTrigger.h"
#include "Plugins/App/Vehicles/Hit/CharacterCarPreHitLay.h"

#include "Engine/Physics/Rigidbody.h"

#include <vector>

namespace vehicles_test {

using game::DangerArgs;

namespace {

struct HitLog {
    explicit HitLog(engine::GameObject& person) {
        person.GetComponent<game::Character>()->WasHit().Subscribe(
            [this](game::IHittable&, const DangerArgs& args) { hits.push_back(args); });
    }
    std::vector<DangerArgs> hits;
};

}  // namespace

// People in front of the parked sedan at the origin (facing +Z, bumper at z 2.2).
class CarHitTest : public SeatTest {
protected:
    CarHitTest() {
        game::PersonSettings sturdy;
        sturdy.maxHealth = 1000.0f;  // survives a 120 blow, so the lying can be seen
        game::PersonTemplate::Register(world, sturdy, bus);
        game::CarUserKit::Register(world, {}, bus);
    }

    game::CharacterCarPreHitLay& PreHit() const { return *car->GetComponent<game::CharacterCarPreHitLay>(); }
    static game::Laying& LayingOf(engine::GameObject& person) { return *person.GetComponent<game::Laying>(); }
    static game::CharacterCarHitTrigger& HitTriggerOf(engine::GameObject& person) {
        return *person.GetTransform()
                    .Find(game::CarUserKit::kCarHitTriggerName)
                    ->GetGameObject()
                    .GetComponent<game::CharacterCarHitTrigger>();
    }
};

TEST_F(CarHitTest, ACarAheadAtSpeedKnocksAPersonDownOnceWithDamageByItsSpeed) {
    engine::GameObject& person = SpawnPerson({0, 0, 12});
    HitLog log(person);
    SetCarSpeed(0.8f);
    PreHit().OnFixedUpdate();
    EXPECT_TRUE(log.hits.empty());
    EXPECT_FALSE(LayingOf(person).IsActive());

    SetCarSpeed(12.0f);  // reaches 12 units ahead within the look-ahead second
    PreHit().OnFixedUpdate();
    ASSERT_EQ(log.hits.size(), 1u);
    EXPECT_NEAR(log.hits[0].Damage, 120.0f, 1e-3f);
    EXPECT_EQ(log.hits[0].DamageType, game::DamageType::Car);
    game::ITarget* source = nullptr;
    ASSERT_TRUE(log.hits[0].TryGetDangerSource(source));
    EXPECT_EQ(source, &TheCar().Target());  // nobody drives
    EXPECT_TRUE(LayingOf(person).IsActive());

    // Lying already: the knock-down is extended, no second blow.
    const float remaining = LayingOf(person).RemainingTime();
    Steps(5);
    SetCarSpeed(12.0f);
    PreHit().OnFixedUpdate();
    EXPECT_EQ(log.hits.size(), 1u);
    EXPECT_GE(LayingOf(person).RemainingTime(), remaining - 1e-3f);
}

TEST_F(CarHitTest, TheDriverIsTheSourceOfTheBlow) {
    engine::GameObject& driver = Seated({-1.6f, 0, 0.1f});
    engine::GameObject& person = SpawnPerson({0, 0, 8});
    HitLog log(person);
    SetCarSpeed(10.0f);
    PreHit().OnFixedUpdate();
    ASSERT_EQ(log.hits.size(), 1u);
    game::ITarget* source = nullptr;
    ASSERT_TRUE(log.hits[0].TryGetDangerSource(source));
    EXPECT_EQ(source, driver.GetComponent<game::Character>());
}

TEST_F(CarHitTest, ASlowCarOnlyHurtsSomeoneAlreadyLyingOncePerCheckAndKeepsThemDown) {
    engine::GameObject& person = SpawnPerson({0, 0, 2.6f});  // the volume touches the bumper
    HitLog log(person);
    // Parked and touching: nothing for someone standing.
    Run(1.0f);
    EXPECT_TRUE(log.hits.empty());

    LayingOf(person).LayFor(0.3f);
    Run(1.0f);  // five checks, one car although two of its parts may touch
    ASSERT_GE(log.hits.size(), 4u);
    EXPECT_LE(log.hits.size(), 5u);
    for (const DangerArgs& hit : log.hits) EXPECT_NEAR(hit.Damage, 0.2f, 1e-5f);  // 1 per second, every 0.2 s
    EXPECT_TRUE(LayingOf(person).IsActive());  // renewed for as long as the car is there
}

TEST_F(CarHitTest, TheCarHitVolumeIsOffInsideACarAndJustAfterGettingOut) {
    engine::GameObject& person = Seated({-1.6f, 0, 0.1f});
    engine::Transform& volume = *person.GetTransform().Find(game::CarUserKit::kCarHitTriggerName);
    auto& collider = *volume.GetGameObject().GetComponent<engine::CapsuleCollider>();
    Steps(1);
    EXPECT_FALSE(collider.Enabled());
    Passenger(person).Exit(true, false);
    auto& justExited = *volume.GetGameObject().GetComponent<game::ColliderCondition_NotJustExitedCar>();
    EXPECT_FALSE(justExited.IsMet());
    Steps(3);
    EXPECT_FALSE(collider.Enabled());
    Steps(3);
    EXPECT_TRUE(justExited.IsMet());
    Steps(1);  // the collider follows at the next update
    EXPECT_TRUE(collider.Enabled());
}

}  // namespace vehicles_test
