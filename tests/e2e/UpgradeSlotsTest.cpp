/*
 * Checks that the player's maximum health, sprint length and weapon levels follow whatever
 * provider his slots hold. One component plays all three providers, and Read gathers the affected
 * numbers so that whole states can be compared: before, with the provider merely attached, with
 * the slots filled, and after they are emptied.
 */
#include "GameFixture.h"

#include "Plugins/App/Characters/IMaxHealthOverride.h"
#include "Plugins/App/Characters/MaxHealthOverrideSlot.h"
#include "Plugins/App/Characters/Movement/CharacterMovement.h"
#include "Plugins/App/Characters/Movement/SprintDurationProviderSlot.h"
#include "Plugins/App/Movement/ISprintDurationProvider.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/App/Weapons/IWeaponLevelProvider.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"
#include "Plugins/App/Weapons/WeaponLevelProviderSlot.h"

#include "Engine/Core/GameObject.h"

namespace {

// What the upgrades will put on the player: fixed numbers well away from the designers' own.
class BoughtLevels final : public engine::Component,
                           public game::IWeaponLevelProvider,
                           public game::IMaxHealthOverride,
                           public game::ISprintDurationProvider {
public:
    // The same level for any weapon, so the pistol's clip grows without the test having to know
    // its config.
    int GetLevelOf(const game::WeaponConfig&) const override { return 3; }
    int MaxAmmoLevel() const override { return 3; }
    float MaxHealth() const override { return 250.0f; }
    float MaxDuration() const override { return 9.0f; }
};

struct Readings {
    float maxHealth;
    float sprintThreshold;  // half the sprint length
    int pistolClip;
    int pistolMaxAmmo;
    // Compares every field exactly, floats included, so emptied slots must give back the very same
    // numbers and not close ones.
    bool operator==(const Readings&) const = default;
};

Readings Read(game::Character& person) {
    game::CharacterArsenal& arsenal = *person.GetComponent<game::CharacterArsenal>();
    // The loadout's pistol entry has to be a Gun; a cast of a reference throws std::bad_cast if it
    // is not.
    const auto& pistol =
        dynamic_cast<const game::Gun&>(*arsenal.Weapons()[game::WeaponLoadout::kPistolIndex]);
    return {person.MaxHealth(), person.GetComponent<game::CharacterMovement>()->TimeThresholdToStartSprint(),
            pistol.ClipSize(), arsenal.GetMaxAmmo(&pistol.Config())};
}

// The player's maximum health, sprint length and weapon levels come from whatever fills his
// slots, the upgrades once they are bought, and from the designers' numbers again when emptied.
TEST_F(GameFixture, WhatFillsThePlayersSlotsDecidesHisHealthSprintAndWeaponLevels) {
    game::Character& player = *scene.player;
    const Readings designers = Read(player);
    // The component sits on the player's own object but is not yet in a slot, so the comparison
    // below proves that only filling a slot has an effect.
    BoughtLevels& bought = player.GetGameObject().AddComponent<BoughtLevels>();
    auto& levels = *player.GetComponent<game::WeaponLevelProviderSlot>();
    auto& health = *player.GetComponent<game::MaxHealthOverrideSlot>();
    auto& sprint = *player.GetComponent<game::SprintDurationProviderSlot>();
    EXPECT_EQ(Read(player), designers) << "a provider beside the slots changes nothing";

    levels.Fill(&bought);
    health.Fill(&bought);
    sprint.Fill(&bought);
    const Readings upgraded = Read(player);
    EXPECT_EQ(upgraded.maxHealth, 250.0f);
    // Half of the provider's 9.0.
    EXPECT_EQ(upgraded.sprintThreshold, 4.5f);
    // Clip and reserve are only required to grow, since the amounts per level are the designers'
    // to set.
    EXPECT_GT(upgraded.pistolClip, designers.pistolClip);
    EXPECT_GT(upgraded.pistolMaxAmmo, designers.pistolMaxAmmo);

    // Null empties a slot, and each one is emptied separately because one provider had filled all
    // three.
    levels.Fill(nullptr);
    health.Fill(nullptr);
    sprint.Fill(nullptr);
    EXPECT_EQ(Read(player), designers);
}

}  // namespace
