/*
 * Exercises buying upgrades end to end against in-memory stores, then the loading of the upgrade
 * tables from JSON. A fixture puts the money store, the level store, the wallet and the manager
 * into one headless world, and hands the manager the price tables it owns. Tests set a balance on
 * the wallet, buy through the manager, and read the result back from the wallet, the level store
 * and a list of purchase events. The settings test needs no world and works on the shipped file
 * and on small broken ones.
 */
#include "engine/TempDirectory.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/MaxHealthOverrideSlot.h"
#include "Plugins/App/MoneyAndScores/InMemoryMoneyStorage.h"
#include "Plugins/App/MoneyAndScores/PersistentMoneyCounter.h"
#include "Plugins/App/Upgrades/InMemoryUpgradeLevelsStorage.h"
#include "Plugins/App/Upgrades/UpgradeManager.h"
#include "Plugins/App/Upgrades/UpgradeProviders.h"
#include "Plugins/App/Upgrades/UpgradesSettings.h"
#include "Plugins/Validation/SceneCache.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The wallet, the level storage and the shop's manager over the given tables.
class UpgradesTest : public testing::Test {
protected:
    UpgradesTest() {
        // This switch and the scene cache are static, so they outlive one test. The destructor
        // puts both back, or a later test in the same process would inherit them.
        engine::World::SetRethrowExceptions(true);
        game::SceneCache::Cache().clear();
        pistol.SetId("pistol");
        // The index is the level. Entry 0 is the level a weapon starts at, so four entries make
        // three purchases: 400, 900 and 1800.
        pistol.SetPrices({0, 400, 900, 1800});
        engine::GameObject& stores = world.CreateGameObject("Stores");
        money = &stores.AddComponent<game::InMemoryMoneyStorage>();
        levels = &stores.AddComponent<game::InMemoryUpgradeLevelsStorage>();
        wallet = &stores.AddComponent<game::PersistentMoneyCounter>();
        // The manager receives the addresses of the fixture's tables. These members are declared
        // before the world and so are destroyed after it, which keeps the pointers valid for as
        // long as the manager exists.
        manager = &world.CreateGameObject("Upgrades")
                       .AddComponent<game::UpgradeManager>(&health, &endurance, &ammo);
        // Keeps addresses, not copies, so a test can check that the event carried the very object
        // it bought, and that a refused purchase raised no event.
        manager->Purchased().Subscribe(
            [this](const game::IUpgrade& upgrade) { purchased.push_back(&upgrade); });
    }
    ~UpgradesTest() override {
        game::SceneCache::Cache().clear();
        engine::World::SetRethrowExceptions(false);
    }

    game::WeaponConfig pistol;
    // Each row is the maximum health, then the price of reaching that level: level 1 gives 150 and
    // costs 500.
    game::UpgradeMaxHealthConfig health{{{100, 0}, {150, 500}, {200, 1500}}};
    game::UpgradeEnduranceConfig endurance{{{5, 0}, {8, 300}}, 10};
    game::UpgradeMaxAmmoConfig ammo;
    engine::World world{engine::WorldOptions{.headless = true}};
    game::InMemoryMoneyStorage* money = nullptr;
    game::InMemoryUpgradeLevelsStorage* levels = nullptr;
    game::PersistentMoneyCounter* wallet = nullptr;
    game::UpgradeManager* manager = nullptr;
    std::vector<const game::IUpgrade*> purchased;
};

// Entry n of a table is what reaching level n costs; the last entry is the highest level, and
// past it a purchase is refused with the wallet and the level left alone.
TEST_F(UpgradesTest, EachLevelCostsItsTableEntryUpToTheLastOne) {
    struct Case {
        const char* name;
        const game::IUpgrade& upgrade;
        // Entry 0 here is level 1, one place off from the configs' own tables, which start with
        // level 0. That is why the loop below reads prices[level - 1].
        std::vector<std::int64_t> prices;  // of levels 1, 2, ...
    };
    const Case cases[] = {
        {"weapon", manager->GetWeaponUpgrade(pistol), {400, 900, 1800}},
        {"health", manager->Health(), {500, 1500}},
        {"endurance", manager->Endurance(), {300}},
        {"ammunition",
         manager->Ammo(),
         {10000, 20000, 30000, 40000, 50000, 60000, 70000, 80000, 90000, 100000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // More than any whole table costs. Ammunition is the dearest at 550,000 in total, which
        // leaves 450,000, so the refusal after the last level comes from the limit and not from
        // lack of money.
        constexpr std::int64_t kRich = 1'000'000;
        // Refilled for each case, so that spent can start again from zero.
        wallet->SetCurrentMoney(kRich);
        std::int64_t spent = 0;
        for (std::size_t level = 1; level <= c.prices.size(); ++level) {
            // An assertion rather than an expectation, since after one failed purchase every later
            // level and balance in the case would be wrong too.
            ASSERT_TRUE(manager->TryPurchase(c.upgrade)) << "level " << level;
            spent += c.prices[level - 1];
            EXPECT_EQ(manager->GetLevel(c.upgrade), static_cast<int>(level));
            EXPECT_EQ(wallet->CurrentMoney(), kRich - spent);
        }
        EXPECT_EQ(c.upgrade.LevelLimit(), static_cast<int>(c.prices.size()));
        // Drops the events of the successful purchases, so anything found in the list afterwards
        // must come from the refused one.
        purchased.clear();
        EXPECT_FALSE(manager->TryPurchase(c.upgrade));
        EXPECT_EQ(manager->GetLevel(c.upgrade), static_cast<int>(c.prices.size()));
        EXPECT_EQ(wallet->CurrentMoney(), kRich - spent);
        EXPECT_TRUE(purchased.empty());
    }
    // Each kind kept its own level in the storage.
    EXPECT_EQ(levels->GetLevel(pistol), 3);
    EXPECT_EQ(levels->MaxHealthLevel(), 2);
    EXPECT_EQ(levels->EnduranceLevel(), 1);
    EXPECT_EQ(levels->MaxAmmoLevel(), 10);
}

TEST_F(UpgradesTest, APurchaseNeedsTheWholePriceAndSpendsExactlyIt) {
    // One short of the first ammunition level, which costs 10,000.
    wallet->SetCurrentMoney(9'999);
    EXPECT_FALSE(manager->TryPurchase(manager->Ammo()));
    EXPECT_EQ(levels->MaxAmmoLevel(), 0);
    EXPECT_EQ(wallet->CurrentMoney(), 9'999);
    EXPECT_TRUE(purchased.empty());

    // Exactly the price: the purchase must go through and leave zero, so the check has to accept a
    // balance equal to the price.
    wallet->SetCurrentMoney(10'000);
    EXPECT_TRUE(manager->TryPurchase(manager->Ammo()));
    EXPECT_EQ(levels->MaxAmmoLevel(), 1);
    EXPECT_EQ(wallet->CurrentMoney(), 0);
    // Stops the test here if the event did not arrive, as the next line indexes the list.
    ASSERT_EQ(purchased.size(), 1u);
    EXPECT_EQ(purchased[0], &manager->Ammo());
}

// Prices past what an int holds are paid in full, and a negative one in a table is refused before
// the level is given or the wallet touched.
TEST_F(UpgradesTest, PricesAreSixtyFourBitAndNeverNegative) {
    // Two levels at 3,000,000,000 times the level number: level 2 costs 6,000,000,000, which does
    // not fit in 32 bits, signed or unsigned. Level 5 is held at the limit of 2 and gives the same
    // price.
    const game::UpgradeMaxAmmoConfig dear(2, 3'000'000'000);
    EXPECT_EQ(dear.GetPrice(2), 6'000'000'000);
    EXPECT_EQ(dear.GetPrice(5), 6'000'000'000) << "levels past the limit cost the limit's price";

    game::WeaponConfig broken;
    broken.SetId("broken");
    // Level 1 costs -50. With 100 in the wallet, a plain "enough money" comparison would pass and
    // subtracting the price would raise the balance to 150, hence the exception.
    broken.SetPrices({0, -50});
    wallet->SetCurrentMoney(100);
    EXPECT_THROW(manager->TryPurchase(manager->GetWeaponUpgrade(broken)),
                 engine::ArgumentOutOfRangeException);
    EXPECT_EQ(levels->GetLevel(broken), 0);
    EXPECT_EQ(wallet->CurrentMoney(), 100);
    EXPECT_TRUE(purchased.empty());
}

// Purchase events and lookups identify an upgrade by address, so asking twice for the same weapon
// must give the same object, and two weapon configs must not share one.
TEST_F(UpgradesTest, AWeaponKindHasOneUpgradeObject) {
    game::WeaponConfig shotgun;
    EXPECT_EQ(&manager->GetWeaponUpgrade(pistol), &manager->GetWeaponUpgrade(pistol));
    EXPECT_NE(&manager->GetWeaponUpgrade(pistol), &manager->GetWeaponUpgrade(shotgun));
}

// Nothing caches the level: the character's maximum is the bought row's as soon as it is paid.
TEST_F(UpgradesTest, ABoughtHealthLevelRaisesTheMaximumAtOnce) {
    engine::GameObject& person = world.CreateGameObject("Person");
    // 80 differs from the 100 of level 0, so reading 100 below shows that the table's value
    // replaced the slot's own.
    person.AddComponent<game::MaxHealthOverrideSlot>(80.0f);
    person.AddComponent<game::UpgradeMaxHealthOverride>(&health);
    auto& character = person.AddComponent<game::Character>();
    EXPECT_EQ(character.MaxHealth(), 100.0f) << "level 0 of the table fills the slot";
    // Exactly the price of level 1. Nothing is called on the character or the world between the
    // purchase and the second reading.
    wallet->SetCurrentMoney(500);
    ASSERT_TRUE(manager->TryPurchase(manager->Health()));
    EXPECT_EQ(character.MaxHealth(), 150.0f);
}

TEST(UpgradesSettings, TheShippedTablesLoadAndBadOnesAreRefusedNamingTheField) {
    const game::UpgradesSettings shipped =
        game::UpgradesSettings::Load(std::filesystem::path(MM_CONTENT_DIR) / "upgrades" / "upgrades.json");
    EXPECT_EQ(shipped.health.GetMaxHealth(0), 100.0f) << "the player starts with the health he always had";
    EXPECT_GT(shipped.health.LevelLimit(), 0);
    EXPECT_GT(shipped.endurance.LevelLimit(), 0);

    struct Case {
        const char* name;
        const char* text;
        const char* field;
    };
    // Each text is wrong in the one field it names, and the expected name is the full path to it,
    // with the row index for entries of a list.
    const Case cases[] = {
        {"negative price",
         R"({"MaxHealth": [{"MaxHealth": 100, "Price": -1}], "Endurance": {"Levels": [{"Endurance": 5, "Price": 0}]},
             "MaxAmmo": {}})",
         "MaxHealth[0].Price"},
        {"no levels",
         R"({"MaxHealth": [{"MaxHealth": 100, "Price": 0}], "Endurance": {"Levels": []}, "MaxAmmo": {}})",
         "Endurance.Levels"},
        {"negative coefficient",
         R"({"MaxHealth": [{"MaxHealth": 100, "Price": 0}], "Endurance": {"Levels": [{"Endurance": 5, "Price": 0}]},
             "MaxAmmo": {"PriceCoefficient": -3}})",
         "MaxAmmo.PriceCoefficient"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory temp;
        const auto file = temp.Write("upgrades.json", c.text);
        try {
            game::UpgradesSettings::Load(file);
            // Reached only when Load returned normally. An exception of another type is not caught
            // here, so GoogleTest reports it as a failure of its own.
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& error) {
            // The message must name both the file and the field, so that whoever edits the tables
            // can find the bad value.
            const std::string what = error.what();
            EXPECT_NE(what.find("upgrades.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
}

}  // namespace
