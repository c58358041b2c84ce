/*
 * Checks that a character's death reaches the destroyed-event bus once, with the victim, its kind
 * and the blow that killed it. The fixture subscribes to the bus and collects what it hears;
 * Person builds characters whose broadcast component is tied to that bus, and the tests hit them
 * and read the collected events.
 */
#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/MoneyAndScores/Broadcast/HittableDestroyedEventBus.h"
#include "Plugins/App/MoneyAndScores/Broadcast/Hittable_OnDestroyed_Broadcast.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::DamageType;
using game::DangerArgs;
using game::TargetType;

class DestroyedBroadcast : public testing::Test {
protected:
    DestroyedBroadcast() {
        // The setting is static, not part of this fixture's world, so the destructor has to put it
        // back for the tests that follow.
        engine::World::SetRethrowExceptions(true);
        bus.HittableDestroyed().Subscribe(
            [this](const game::HittableDestroyEventArgs& args) { heard.push_back(args); });
    }
    ~DestroyedBroadcast() override { engine::World::SetRethrowExceptions(false); }

    // Both components are added inside the Instantiate callback, so the character and its
    // broadcast are in place when the call returns.
    game::Character& Person(TargetType type) {
        engine::GameObject& root = world.Instantiate([&](engine::World& w) -> engine::GameObject& {
            engine::GameObject& object = w.CreateGameObject("Person");
            object.AddComponent<game::Character>();
            object.AddComponent<game::Hittable_OnDestroyed_Broadcast>(type, &bus);
            return object;
        });
        return *root.GetComponent<game::Character>();
    }

    // Members are destroyed in reverse order: the world goes first, then the bus, then this list,
    // which the bus's subscriber writes to.
    std::vector<game::HittableDestroyEventArgs> heard;
    game::HittableDestroyedEventBus bus;  // outlives the world
    engine::World world;
};

TEST_F(DestroyedBroadcast, EachDeathIsAnnouncedOnceWithItsKindAndTheKillingBlow) {
    game::Character& killer = Person(TargetType::Citizen);
    game::Character& victim = Person(TargetType::Policeman);
    victim.Hit(DangerArgs(60.0f, DamageType::Gun, {0, 0, 1}, &killer));
    EXPECT_TRUE(heard.empty()) << "hurt is not destroyed";
    // The first 60 leaves the victim alive and this one kills it, so the event must carry Melee
    // and not the Gun of the blows before and after.
    victim.Hit(DangerArgs(60.0f, DamageType::Melee, {1, 0, 0}, &killer));
    victim.Hit(DangerArgs(60.0f, DamageType::Gun, {0, 0, 1}, &killer));  // the dead are not killed again

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Hittable, static_cast<game::IHittable*>(&victim));
    EXPECT_EQ(heard[0].TargetType, TargetType::Policeman);
    EXPECT_EQ(heard[0].DangerArgs.DamageType, DamageType::Melee);
    game::ITarget* source = nullptr;
    ASSERT_TRUE(heard[0].DangerArgs.TryGetDangerSource(source));
    EXPECT_EQ(source, static_cast<game::ITarget*>(&killer));
}

TEST_F(DestroyedBroadcast, ADisabledBroadcastAnnouncesNothing) {
    game::Character& victim = Person(TargetType::Citizen);
    victim.GetComponent<game::Hittable_OnDestroyed_Broadcast>()->SetEnabled(false);
    // Far more than the two hits of 60 that kill in the test above, so the silence comes from the
    // disabled component.
    victim.Hit(DangerArgs(1000.0f, DamageType::Gun, {0, 0, 1}));
    EXPECT_TRUE(heard.empty());
}

}  // namespace
