/*
 * Checks the weapon assets loaded from the content directory, then the rules the config classes
 * apply by themselves. The fixture fills a registry and takes its weapon kinds from it, and the
 * tests built on it only read the two. The later tests need no content.
 */
#include "Plugins/App/Weapons/GunConfig.h"
#include "Plugins/App/Weapons/Settings/WeaponContent.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"
#include "Plugins/App/Weapons/WeaponConfig.h"

#include "Engine/Content/AssetRegistry.h"
#include "Engine/Core/Errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class WeaponContentTest : public ::testing::Test {
protected:
    WeaponContentTest() {
        // Types are registered before loading, and the kinds are looked up once the assets are in.
        game::WeaponContent::Register(registry);
        registry.LoadAll(MM_CONTENT_DIR);
        kinds = game::WeaponKinds::Load(registry);
    }

    engine::AssetRegistry registry;
    game::WeaponKinds kinds;
};

// Saves and upgrades key on these.
TEST_F(WeaponContentTest, KindsKeepTheirIds) {
    // ElementsAre wants exactly these ids in this order, so a gun added to the content fails here
    // until it is listed.
    EXPECT_THAT(registry.Ids<game::GunConfig>(),
                ::testing::ElementsAre("machine_gun", "pistol", "rifle", "rocket_launcher", "shotgun"));
    EXPECT_THAT(registry.Ids<game::WeaponConfig>(), ::testing::ElementsAre("fists"));
    for (const std::string& id : registry.Ids<game::GunConfig>())
        EXPECT_EQ(registry.Get<game::GunConfig>(id)->Id(), id);
    // Compares addresses: kinds must point at the registry's own asset, not at a copy.
    EXPECT_EQ(&game::WeaponContent::Get(registry, "fists"), kinds.fists);
    EXPECT_THROW(game::WeaponContent::Get(registry, "bazooka"), engine::ArgumentException);
}

TEST_F(WeaponContentTest, LevelsPastTheTableRepeatTheLastRow) {
    const int limit = kinds.pistol->LevelLimit();
    EXPECT_EQ(kinds.pistol->GetDamage(limit + 5), kinds.pistol->GetDamage(limit));
    // A level below zero uses the first row.
    EXPECT_EQ(kinds.pistol->GetClipSize(-1), kinds.pistol->GetClipSize(0));
}

TEST(WeaponAuthoringDefaults, BlankIdsAndAmmoNamesComeFromTheAssetName) {
    EXPECT_EQ(game::WeaponConfig::DefaultId("  Golden Pistol "), "golden pistol");
    EXPECT_EQ(game::GunConfig::DefaultAmmoName("", "Shotgun"), "Shotgun Ammo");
    EXPECT_EQ(game::GunConfig::DefaultAmmoName("  ", "Shotgun"), "Shotgun Ammo");
    EXPECT_EQ(game::GunConfig::DefaultAmmoName("AMMO", "Shotgun"), "Shotgun Ammo");
    EXPECT_EQ(game::GunConfig::DefaultAmmoName("Shells", "Shotgun"), "Shells");
}

TEST(WeaponConfigTables, AnEmptyTableIsAnError) {
    game::GunConfig config;
    // With no rows there is no last one to repeat, so even level 0 throws.
    config.SetDamage({});
    EXPECT_THROW(config.GetDamage(0), engine::ArgumentException);
    EXPECT_EQ(config.GetCooldown(7), 1.0f);  // the fresh asset's default
}

}  // namespace
