#include "GameFixture.h"

#include "Plugins/App/PickUps/MedkitConfig.h"
#include "Plugins/App/PickUps/PickUpCollector.h"
#include "Plugins/App/PickUps/PickupTrigger.h"
#include "Plugins/App/PickUps/PickupableMedKit.h"
#include "Plugins/App/Weapons/CharacterArsenalExt.h"
#include "Plugins/App/Weapons/GunConfig.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"
#include "Plugins/App/Weapons/Weapon.h"

#include "Engine/Physics/Collider.h"

namespace {

// The player's collector: a medkit mends him as far as his maximum, a gun pickup fills the reserve
// as far as its maximum and reports the rounds it carried, and the dead pick nothing up.
TEST_F(GameFixture, ThePlayersCollectorTakesMedkitsAndGunsWhileHeIsAlive) {
    game::PickUpCollector& collector = *scene.player->GetComponent<game::PickUpCollector>();
    game::Character& player = *scene.player;
    EXPECT_TRUE(collector.CanPickUp());

    player.SetHealth(20.0f);
    collector.PickUp(game::MedkitConfig(30));
    EXPECT_EQ(player.Health(), 50.0f);
    collector.PickUp(game::MedkitConfig(1000));
    EXPECT_EQ(player.Health(), player.MaxHealth());

    const auto& pistol = dynamic_cast<const game::GunConfig&>(
        scene.arsenal->Weapons()[game::WeaponLoadout::kPistolIndex]->Config());
    const int max = collector.GetMaxAmmo(pistol);
    ASSERT_GT(pistol.PickupProjectilesCount(), 5);
    game::CharacterArsenalExt::SetProjectilesCountClamped(*scene.arsenal, pistol, max - 5);
    int reported = -1;
    collector.GunPick().Subscribe([&](const game::GunConfig&, int rounds) { reported = rounds; });
    collector.PickUp(pistol);
    EXPECT_EQ(collector.GetProjectilesCount(pistol), max);
    EXPECT_EQ(reported, pistol.PickupProjectilesCount());
    EXPECT_TRUE(scene.arsenal->OwnsWeapon(pistol));

    player.SetHealth(0.0f);
    Frames(1);
    EXPECT_FALSE(collector.CanPickUp());
}

TEST_F(GameFixture, NothingIsPickedUpOnTheWayIntoACar) {
    game::PickUpCollector& collector = *scene.player->GetComponent<game::PickUpCollector>();
    auto& passenger = *scene.player->GetComponentInChildren<game::CharacterInVehicle>();
    ASSERT_FALSE(scene.parkedCars.empty());
    ASSERT_TRUE(passenger.Enter(*scene.parkedCars[0]->Sits()[0]));
    Frames(1);
    ASSERT_NE(passenger.State(), game::PassengerState::Outside);
    EXPECT_FALSE(collector.CanPickUp());
}

// A medkit lying where the player stands: walking into it mends him, and it is gone; one that he
// cannot pick up, being dead, stays where it lies.
TEST_F(GameFixture, AMedkitTheAlivePlayerWalksIntoMendsHimAndIsGone) {
    const game::MedkitConfig medkit(30);
    const auto lay = [&](const char* name) -> game::PickupTrigger& {
        engine::GameObject& object = world.CreateGameObject(name);
        object.GetTransform().SetPosition(scene.player->GetTransform().Position() + glm::vec3(0, 0.9f, 0));
        auto& volume = object.AddComponent<engine::SphereCollider>();
        volume.SetRadius(0.5f);
        volume.SetIsTrigger(true);
        object.AddComponent<game::PickupableMedKit>(&medkit);
        return object.AddComponent<game::PickupTrigger>();
    };
    game::Character& player = *scene.player;
    player.SetHealth(40.0f);
    int pickedUp = 0;
    game::PickupTrigger& first = lay("Medkit");
    first.PickedUp().Subscribe([&] { ++pickedUp; });
    Frames(3);
    EXPECT_EQ(player.Health(), 70.0f);
    EXPECT_EQ(pickedUp, 1);
    EXPECT_FALSE(first.GetGameObject().ActiveSelf());

    player.SetHealth(0.0f);
    game::PickupTrigger& second = lay("Medkit Left Lying");
    Frames(3);
    EXPECT_TRUE(second.GetGameObject().ActiveSelf());
}

}  // namespace
