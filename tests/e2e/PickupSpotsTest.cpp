#include "GameFixture.h"

#include "Plugins/App/City/CityPoints.h"
#include "Plugins/App/PickUps/PickUpCollector.h"
#include "Plugins/App/PickUps/PickupPlacement.h"
#include "Plugins/App/PickUps/PickupSpawnPoint.h"
#include "Plugins/App/PickUps/PickupTrigger.h"
#include "Plugins/App/PickUps/PickupableMedKit.h"
#include "Plugins/App/PickUps/PickupableWeapon.h"
#include "Plugins/App/Weapons/CharacterArsenalExt.h"
#include "Plugins/App/Weapons/GunConfig.h"
#include "Plugins/App/Weapons/Settings/WeaponContent.h"

#include <vector>

namespace {

// A spot of the test's own a few steps ahead of the player, with one band whose medkit chance
// decides what it shows: 1 always a medkit, 0 always a gun.
class PickupSpots : public GameFixture {
protected:
    PickupSpots() {
        pistol = &Gun("pistol");
        shotgun = &Gun("shotgun");
        settings.medkits = {game::MedkitConfig(25)};
        settings.drop.WeaponDrop = {{pistol, 0.6f}, {shotgun, 0.4f}};
        // Two medkits of one kind: both must be kept.
        settings.spotMedkits = {0, 0};
        settings.spotCooldown = 10.0f;
        collector = scene.player->GetComponent<game::PickUpCollector>();
    }
    const game::GunConfig& Gun(const char* id) {
        return dynamic_cast<const game::GunConfig&>(game::WeaponContent::Get(content.registry, id));
    }
    game::PickupSpawnPoint& SpotAhead(float medkitChance, float metres = 3.5f) {
        settings.drop.MedkitDrop = {{0.0f, medkitChance}};
        return game::PickupPlacement::BuildSpot(world, settings, start + forward * metres);
    }
    // The pickups under the spot now shown.
    static std::vector<engine::GameObject*> Shown(const game::PickupSpawnPoint& spot) {
        std::vector<engine::GameObject*> shown;
        for (game::PickupTrigger* trigger : spot.PickupTriggers())
            if (trigger->GetGameObject().ActiveSelf()) shown.push_back(&trigger->GetGameObject());
        return shown;
    }
    static const game::WeaponConfig* ShownGun(const game::PickupSpawnPoint& spot) {
        const std::vector<engine::GameObject*> shown = Shown(spot);
        if (shown.size() != 1) return nullptr;
        const auto* weapon = shown.front()->GetComponent<game::PickupableWeapon>();
        return weapon != nullptr ? &weapon->WeaponConfig() : nullptr;
    }
    static void HideAll(const game::PickupSpawnPoint& spot) {
        for (game::PickupTrigger* trigger : spot.PickupTriggers()) trigger->GetGameObject().SetActive(false);
    }
    void SetReserve(const game::GunConfig& gun, int reserve) {
        scene.arsenal->AddOwnedWeapon(gun);
        game::CharacterArsenalExt::SetProjectilesCountClamped(*scene.arsenal, gun, reserve);
        ASSERT_EQ(collector->GetProjectilesCount(gun), reserve);
    }

    const game::GunConfig* pistol = nullptr;
    const game::GunConfig* shotgun = nullptr;
    game::PickupsSettings settings;
    game::PickUpCollector* collector = nullptr;
};

// A hurt player walks into the spot: a medkit shows, he walks over it and is mended. The spot stays
// quiet while the medkit lies there, and comes back its cooldown after the pickup, not before.
TEST_F(PickupSpots, AHurtPlayerWalkingInIsShownAMedkitTakesItAndTheSpotReArmsAfterItsCooldown) {
    game::PickupSpawnPoint& spot = SpotAhead(1.0f);
    std::vector<game::PickupableMedKit*> medkits;
    spot.GetGameObject().GetComponentsInChildren(medkits, true);
    ASSERT_EQ(medkits.size(), 2u) << "medkits of one kind were collapsed";
    scene.player->SetHealth(20.0f);
    Frames(2);
    EXPECT_TRUE(spot.IsArmed());
    EXPECT_TRUE(Shown(spot).empty());

    int pickedUp = 0;
    for (game::PickupTrigger* trigger : spot.PickupTriggers())
        trigger->PickedUp().Subscribe([&] { ++pickedUp; });
    KeyDown(engine::KeyCode::W);
    int frames = 0;
    while (pickedUp == 0 && frames++ < 240) Frames(1);
    KeyUp(engine::KeyCode::W);
    ASSERT_EQ(pickedUp, 1) << "never reached the medkit";
    EXPECT_EQ(scene.player->Health(), 45.0f);
    EXPECT_TRUE(Shown(spot).empty());
    EXPECT_FALSE(spot.IsArmed());

    Frames(static_cast<int>(10.0f / kFrame) - 6);
    EXPECT_FALSE(spot.IsArmed()) << "re-armed before its cooldown";
    Frames(12);
    EXPECT_TRUE(spot.IsArmed());
}

// Only kinds he holds at most half the maximum of take part, by whole rounds; when he is full on
// every kind, every kind does. Walking onto the gun fills the reserve as far as the maximum.
TEST_F(PickupSpots, AGunIsShownOnlyOfAKindThePlayerIsShortOf) {
    // Far ahead: only asked in code.
    game::PickupSpawnPoint& spot = SpotAhead(0.0f, 40.0f);
    Frames(1);
    const int pistolMax = collector->GetMaxAmmo(*pistol);
    const int shotgunMax = collector->GetMaxAmmo(*shotgun);
    SetReserve(*pistol, pistolMax / 2 + 1);
    SetReserve(*shotgun, shotgunMax / 2);
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(spot.Reveal(*collector));
        EXPECT_EQ(ShownGun(spot), shotgun) << "draw " << i;
        HideAll(spot);
    }
    SetReserve(*pistol, pistolMax);
    SetReserve(*shotgun, shotgunMax);
    int pistols = 0;
    int shotguns = 0;
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(spot.Reveal(*collector));
        const game::WeaponConfig* shown = ShownGun(spot);
        pistols += shown == pistol;
        shotguns += shown == shotgun;
        HideAll(spot);
    }
    EXPECT_EQ(pistols + shotguns, 60);
    EXPECT_GT(pistols, 0);
    EXPECT_GT(shotguns, 0);

    // Low on the pistol, he walks into a spot and onto the gun it shows.
    SpotAhead(0.0f);
    SetReserve(*shotgun, shotgunMax);
    SetReserve(*pistol, 2);
    int rounds = -1;
    collector->GunPick().Subscribe([&](const game::GunConfig&, int count) { rounds = count; });
    KeyDown(engine::KeyCode::W);
    int frames = 0;
    while (rounds < 0 && frames++ < 240) Frames(1);
    KeyUp(engine::KeyCode::W);
    ASSERT_EQ(rounds, pistol->PickupProjectilesCount()) << "never reached the pistol";
    EXPECT_EQ(collector->GetProjectilesCount(*pistol), std::min(pistolMax, 2 + rounds));
}

// A spot with nothing of the kind the roll chose (here: no guns, and the roll says gun) shows
// nothing and stays armed for the next walk-in.
TEST_F(PickupSpots, ASpotThatShowedNothingStaysArmed) {
    settings.drop.WeaponDrop.clear();
    game::PickupSpawnPoint& spot = SpotAhead(0.0f);
    Frames(1);
    EXPECT_FALSE(spot.Reveal(*collector));
    EXPECT_TRUE(Shown(spot).empty());
    EXPECT_TRUE(spot.IsArmed());
}

// The city's own: a spot or a standalone pickup at every pickup point, as the content lays out.
TEST_F(PickupSpots, EveryPickupPointOfTheCityHoldsASpotOrAStandalonePickup) {
    std::vector<game::PickupPoint*> points;
    world.FindObjectsOfType(points);
    ASSERT_FALSE(points.empty());
    const game::PickupsSettings& shipped = content.pickups;
    const std::size_t standalone = points.size() / static_cast<std::size_t>(shipped.standaloneEvery);
    EXPECT_EQ(scene.pickups.standalone.size(), standalone);
    EXPECT_EQ(scene.pickups.spots.size(), points.size() - standalone);
    for (const game::PickupSpawnPoint* spot : scene.pickups.spots) {
        EXPECT_EQ(spot->PickupTriggers().size(), shipped.drop.WeaponDrop.size() + shipped.spotMedkits.size());
        EXPECT_TRUE(spot->IsArmed());
        EXPECT_TRUE(Shown(*spot).empty());
    }
    for (const game::PickupTrigger* pickup : scene.pickups.standalone)
        EXPECT_TRUE(pickup->GetGameObject().ActiveInHierarchy());
}

}  // namespace
