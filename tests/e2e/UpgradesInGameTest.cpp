/*
 * Buys upgrades in a running game scene and reads the same player, movement and pistol before and
 * after. The old values are read first, then the wallet is filled, the purchases are made and one
 * frame runs before the new values are checked. Health is held against its table, while the other
 * values only have to grow.
 */
#include "GameFixture.h"

#include "Plugins/App/Characters/Movement/CharacterMovement.h"
#include "Plugins/App/MoneyAndScores/PersistentMoneyCounter.h"
#include "Plugins/App/Upgrades/UpgradeManager.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"

namespace {

// What the player buys in the game scene works on him at once: more health, a longer sprint,
// a bigger pistol clip and a higher ammunition cap, with nothing reset or re-made.
TEST_F(GameFixture, BoughtUpgradesWorkOnThePlayerAtOnce) {
    game::UpgradeManager& upgrades = *scene.session.upgrades;
    game::PersistentMoneyCounter& wallet = *scene.session.wallet;
    game::Character& player = *scene.player;
    auto& movement = *player.GetComponent<game::CharacterMovement>();
    const auto& pistol =
        dynamic_cast<const game::Gun&>(*scene.arsenal->Weapons()[game::WeaponLoadout::kPistolIndex]);
    const game::UpgradesSettings& tables = runtime.LoadContent().upgrades;

    EXPECT_EQ(player.MaxHealth(), tables.health.GetMaxHealth(0));
    const float sprint = movement.TimeThresholdToStartSprint();
    // Copied by value, because the pistol is held by reference and shows its new clip size after
    // the purchases.
    const int clip = pistol.ClipSize();
    const int maxAmmo = scene.arsenal->GetMaxAmmo(&pistol.Config());

    wallet.SetCurrentMoney(1'000'000);
    ASSERT_TRUE(upgrades.TryPurchase(upgrades.Health()));
    ASSERT_TRUE(upgrades.TryPurchase(upgrades.Endurance()));
    ASSERT_TRUE(upgrades.TryPurchase(upgrades.Ammo()));
    const game::IUpgrade& pistolUpgrade = upgrades.GetWeaponUpgrade(pistol.Config());
    // A refused purchase ends the test here; without the assert the level would stay put and the
    // loop could run without end.
    while (upgrades.GetLevel(pistolUpgrade) < pistolUpgrade.LevelLimit())
        ASSERT_TRUE(upgrades.TryPurchase(pistolUpgrade));
    Frames(1);

    EXPECT_EQ(player.MaxHealth(), tables.health.GetMaxHealth(1));
    // Fails if levels 0 and 1 of the table are equal, when the check above would pass with no
    // upgrade at work.
    EXPECT_GT(player.MaxHealth(), tables.health.GetMaxHealth(0));
    EXPECT_GT(movement.TimeThresholdToStartSprint(), sprint);
    EXPECT_GT(pistol.ClipSize(), clip);
    EXPECT_GT(scene.arsenal->GetMaxAmmo(&pistol.Config()), maxAmmo);
    EXPECT_LT(wallet.CurrentMoney(), 1'000'000);
}

}  // namespace
