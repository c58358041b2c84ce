/*
 * Draws a shop in ImGui's immediate mode: each call finds the shop's objects in the world, prints
 * their current state and acts on button presses in the same pass. It keeps nothing between calls,
 * so a purchase shows fully on the next draw. The rules of buying stay with the upgrade manager
 * and the skin shop, and the results of their Try calls are dropped.
 */
#include "Plugins/App/Upgrades/ShopOverlayView.h"

#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Characters/Visuals/AppearanceConfig.h"
#include "Plugins/App/MoneyAndScores/PersistentMoneyCounter.h"
#include "Plugins/App/Skins/IReadOnlySkinSet.h"
#include "Plugins/App/Skins/SkinPurchaseConfig.h"
#include "Plugins/App/Skins/SkinShop.h"
#include "Plugins/App/Upgrades/UpgradeManager.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Weapon.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

#include <imgui.h>

#include <string>

namespace game {

namespace {

// At level 2 of 5 the row shows GetPrice(3) and a button; at 5 of 5 it shows the top mark and
// never asks for a price past the limit.
void UpgradeRow(UpgradeManager& upgrades, const IUpgrade& upgrade, const std::string& name) {
    const int level = upgrades.GetLevel(upgrade);
    // Every row's button has the same label, and ImGui tells widgets apart by label and ID stack,
    // so the upgrade's address keeps them distinct. The address has to stay the same between
    // frames, which GetWeaponUpgrade ensures by caching.
    ImGui::PushID(&upgrade);
    if (level >= upgrade.LevelLimit()) {
        ImGui::Text("%s  level %d/%d  (top)", name.c_str(), level, upgrade.LevelLimit());
    } else {
        ImGui::Text("%s  level %d/%d  next %lld", name.c_str(), level, upgrade.LevelLimit(),
                    static_cast<long long>(upgrade.GetPrice(level + 1)));
        ImGui::SameLine();
        if (ImGui::SmallButton("Buy")) upgrades.TryPurchase(upgrade);
    }
    ImGui::PopID();
}

// The three fixed upgrades come first, then one row for each upgradable weapon the player carries;
// without a player or an arsenal the weapon rows are left out.
void DrawUpgrades(engine::World& world, UpgradeManager& upgrades) {
    UpgradeRow(upgrades, upgrades.Health(), "Health");
    UpgradeRow(upgrades, upgrades.Endurance(), "Endurance");
    UpgradeRow(upgrades, upgrades.Ammo(), "Ammunition");
    const Player* player = world.FindObjectOfType<Player>();
    const CharacterArsenal* arsenal =
        player != nullptr ? player->GetGameObject().GetComponent<CharacterArsenal>() : nullptr;
    if (arsenal == nullptr) return;
    for (const Weapon* weapon : arsenal->Weapons()) {
        const WeaponConfig& kind = weapon->Config();
        // A weapon with a limit of 0 has no level to buy.
        if (kind.LevelLimit() > 0) UpgradeRow(upgrades, upgrades.GetWeaponUpgrade(kind), kind.Id());
    }
}

void DrawSkins(SkinShop& shop) {
    const IReadOnlySkinSet& owned = shop.SkinSet();
    for (const SkinPurchaseConfig::SkinPrice& entry : shop.Config().SkinPrices()) {
        const AppearanceConfig& skin = *entry.Appearance;
        ImGui::PushID(&skin);
        // Compared by address, so the config object in the price list must be the very one the
        // skin set returns as active.
        if (&owned.GetActive() == &skin) {
            ImGui::Text("%s  worn", skin.ID().c_str());
        } else if (owned.Contains(skin)) {
            ImGui::Text("%s  owned", skin.ID().c_str());
            ImGui::SameLine();
            if (ImGui::SmallButton("Wear")) shop.TrySelect(skin);
        } else {
            ImGui::Text("%s  %lld", skin.ID().c_str(), static_cast<long long>(entry.Price));
            ImGui::SameLine();
            if (ImGui::SmallButton("Buy")) shop.TryPurchase(skin);
        }
        ImGui::PopID();
    }
    // The skin everyone starts with is owned though never for sale.
    const AppearanceConfig& worn = owned.GetActive();
    std::int64_t price = 0;
    // The loop has already shown a worn skin that has a price entry; only one without an entry is
    // added here. The price itself is not used.
    if (!shop.TryFindPrice(worn, price)) ImGui::Text("%s  worn", worn.ID().c_str());
}

}  // namespace

void DrawShop(engine::World& world) {
    // Looked up each time: the shop goes with the game scene.
    auto* upgrades = world.FindObjectOfType<UpgradeManager>();
    auto* skins = world.FindObjectOfType<SkinShop>();
    auto* wallet = world.FindObjectOfType<PersistentMoneyCounter>();
    if (upgrades == nullptr || skins == nullptr || wallet == nullptr) {
        ImGui::TextUnformatted("No shop in this scene.");
        return;
    }
    ImGui::Text("Money %lld", static_cast<long long>(wallet->CurrentMoney()));
    ImGui::SameLine();
    if (ImGui::SmallButton("+10000")) wallet->Earn(10000);
    ImGui::Separator();
    ImGui::TextUnformatted("Upgrades");
    DrawUpgrades(world, *upgrades);
    ImGui::Separator();
    ImGui::TextUnformatted("Skins");
    DrawSkins(*skins);
}

}  // namespace game
