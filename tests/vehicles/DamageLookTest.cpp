/*
 * Checks how a car's health shows on it, first through the function that picks a damage level and
 * then on a sedan rammed into a wall until it breaks. The second test compares smoke, fire and
 * paint with the car's health after each crash, then restores the health and expects a clean car.
 * It relies on the ground, stepping and settings loader of CarTest.
 */
#include "CarFixture.h"

#include "Plugins/App/Characters/HealthComponent.h"
#include "Plugins/App/Vehicles/Visuals/CarDamageEffects.h"
#include "Plugins/App/Vehicles/Visuals/CarDamageLevel.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/MeshRenderer.h"

namespace vehicles_test {

using game::CarDamageLevel;

TEST(CarDamageLevel, SmokesWhenBadlyDamagedAndBurnsOnlyOnceBroken) {
    struct Case {
        bool working;
        float health;
        CarDamageLevel level;
    };
    // The limit is 0.35 of the full 300 and belongs to smoking: 105 smokes, 106 does not. The
    // working flag outranks health, so a broken car burns even at 200, while a working one at 0
    // only smokes.
    for (const Case& c : {Case{true, 300, CarDamageLevel::Intact}, Case{true, 106, CarDamageLevel::Intact},
                          Case{true, 105, CarDamageLevel::Smoking}, Case{true, 1, CarDamageLevel::Smoking},
                          Case{true, 0, CarDamageLevel::Smoking}, Case{false, 0, CarDamageLevel::Burning},
                          Case{false, 200, CarDamageLevel::Burning}}) {
        EXPECT_EQ(game::CarDamageLevelOf(c.working, c.health, 300.0f), c.level)
            << c.working << " at " << c.health;
    }
    // With a maximum of 0 there is no ratio to take, and the answer has to be intact.
    EXPECT_EQ(game::CarDamageLevelOf(true, 0, 0), CarDamageLevel::Intact) << "no health to lose";
}

// A plain sum of the channels, enough to compare two shades of the same paint; alpha is left out.
float Brightness(const engine::Color& c) {
    return c.r + c.g + c.b;
}

// Driven into a wall again and again until it breaks, the sedan shows each stage on its body.
TEST_F(CarTest, ASedanRammedIntoAWallSmokesThenBurnsCharredAndANewLifeCleansIt) {
    engine::GameObject& object = SpawnSettled(Settings("sedan.json"));
    engine::GameObject& wall = world.CreateGameObject("Wall");
    wall.SetLayer(game::LayerIndex(game::GameLayer::Building));
    wall.GetTransform().SetPosition({0, 2, 14});
    wall.AddComponent<engine::BoxCollider>().SetSize({20, 4, 1});
    game::Car& car = CarOf(object);
    const auto& effects = *object.GetComponentInChildren<game::CarDamageEffects>();
    engine::Transform& drawing = *object.GetTransform().Find("CarBody");
    auto& paint = *drawing.Find("Body")->GetChild(0).GetGameObject().GetComponent<engine::MeshRenderer>();
    // Copied before the first crash, as the reference for both the charring and the cleaning.
    const engine::Color fresh = paint.GetColor();
    auto& rigidbody = *object.GetComponent<engine::Rigidbody>();

    bool smokedWhileWorking = false;
    // Ends at the first crash that breaks the car; the cap of 40 keeps a car that takes no damage
    // from looping for ever.
    for (int crash = 0; crash < 40 && car.IsWorking(); ++crash) {
        // Each run starts from the same place with the spin removed. The wall's near face is at z
        // 13.5, which at 18 units a second is at most 0.75 s away, so 1.2 s leaves time for the
        // crash.
        object.GetTransform().SetPositionAndRotation({0, 0.1f, 0}, glm::quat(1, 0, 0, 0));
        rigidbody.SetAngularVelocity({0, 0, 0});
        rigidbody.SetVelocity({0, 0, 18});
        car.Brake = false;
        Run(1.2f);
        const float ratio = car.Health() / car.MaxHealth();
        // The smoke limit is checked only while the car works, because a broken one burns whatever
        // its ratio is.
        if (car.IsWorking()) {
            EXPECT_EQ(effects.IsSmoking(), ratio <= 0.35f) << "crash " << crash << " at " << ratio;
            EXPECT_FALSE(effects.IsBurning()) << "crash " << crash;
            EXPECT_EQ(paint.GetColor().r, fresh.r);
            // Remembers that smoke was seen on a working car. Without it, a sedan that went from
            // intact to broken in one crash would pass.
            smokedWhileWorking = smokedWhileWorking || effects.IsSmoking();
        }
    }
    ASSERT_FALSE(car.IsWorking()) << "40 crashes did not break the sedan";
    EXPECT_TRUE(smokedWhileWorking) << "it smoked before it broke";
    EXPECT_TRUE(effects.IsBurning());
    EXPECT_TRUE(effects.IsSmoking());
    EXPECT_LT(Brightness(paint.GetColor()), Brightness(fresh) * 0.5f) << "the body is charred";
    EXPECT_TRUE(drawing.Find("Hood damaged")->GetGameObject().ActiveSelf()) << "the bonnet is battered";

    // Taken from the pool again: whole health, clean paint, no smoke.
    object.GetComponent<game::HealthComponent>()->Initialize();
    // The effects and the paint catch up with the restored health during a step, so one has to run
    // before they are checked.
    Steps(1);
    EXPECT_FALSE(effects.IsBurning());
    EXPECT_FALSE(effects.IsSmoking());
    EXPECT_EQ(paint.GetColor().r, fresh.r);
    EXPECT_EQ(paint.GetColor().g, fresh.g);
}

}  // namespace vehicles_test
