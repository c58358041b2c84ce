/*
 * Checks that buying and wearing a skin are separate steps, and that the worn one is what the
 * player's body shows, both within a session and after the game is started again. SkinShop holds
 * the purchase and the choice, the wallet supplies the money, and ShownLook reads the result from
 * the character's active Appearance component.
 */
#include "GameFixture.h"

#include "Plugins/App/Characters/Visuals/Appearance.h"
#include "Plugins/App/MoneyAndScores/PersistentMoneyCounter.h"
#include "Plugins/App/Skins/IReadOnlySkinSet.h"
#include "Plugins/App/Skins/SkinShop.h"

#include <string>
#include <vector>

namespace {

// Inactive variants are collected too and then skipped, so exactly one should remain. A second
// active one fails the test, and null comes back when none is active. Callers compare addresses,
// so the result must be the very config object the shop hands out.
const game::AppearanceConfig* ShownLook(game::Character& person) {
    std::vector<game::Appearance*> variants;
    person.GetGameObject().GetComponentsInChildren(variants, true);
    const game::AppearanceConfig* shown = nullptr;
    for (game::Appearance* variant : variants) {
        if (!variant->GetGameObject().ActiveInHierarchy()) continue;
        EXPECT_EQ(shown, nullptr) << "two variants shown";
        shown = variant->Config();
    }
    return shown;
}

// The player starts in his own look; a skin bought and put on in the shop shows on him at once.
TEST_F(GameFixture, TheSkinPutOnInTheShopShowsOnThePlayer) {
    game::SkinShop& shop = *scene.session.skins;
    const game::AppearanceConfig& own = shop.SkinSet().GetActive();
    EXPECT_EQ(ShownLook(*scene.player), &own);

    const auto& forSale = shop.Config().SkinPrices();
    ASSERT_FALSE(forSale.empty());
    const game::AppearanceConfig& skin = *forSale.front().Appearance;
    // The wallet gets exactly the price, the least that can pay for the skin.
    scene.session.wallet->SetCurrentMoney(forSale.front().Price);
    ASSERT_EQ(shop.TryPurchase(skin), game::SkinShop::PurchaseResult::Success);
    EXPECT_EQ(ShownLook(*scene.player), &own) << "bought, not worn";
    ASSERT_TRUE(shop.TrySelect(skin));
    Frames(1);
    EXPECT_EQ(ShownLook(*scene.player), &skin);
}

}  // namespace

namespace {

// The skin bought and worn in one start of the game is worn at the next; the shop still has it owned.
TEST(SkinsAcrossStarts, TheWornSkinIsWornAgainAfterARestart) {
    // Kept as a string because the first start's config objects must not be relied on once its
    // runtime is destroyed; the second start looks the skin up in its own.
    std::string wornId;
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "first start" : "next start");
        // Destroyed at the end of each pass, which stands for closing the game. The purchase and
        // the choice therefore have to survive outside the runtime.
        game::GameRuntime runtime{{.headless = true, .seed = 0, .contentDir = MM_CONTENT_DIR}};
        runtime.RegisterGameScene();
        runtime.SelectMode("creative");
        runtime.LoadSceneNow(game::GameRuntime::kGameScene);
        game::GameScene scene = runtime.Game();
        game::SkinShop& shop = *scene.session.skins;
        if (start == 0) {
            const auto& skin = shop.Config().SkinPrices().back();
            scene.session.wallet->SetCurrentMoney(skin.Price);
            ASSERT_EQ(shop.TryPurchase(*skin.Appearance), game::SkinShop::PurchaseResult::Success);
            ASSERT_TRUE(shop.TrySelect(*skin.Appearance));
            wornId = skin.Appearance->ID();
            runtime.RunFrame(1.0f / 60.0f);
        } else {
            const game::AppearanceConfig* worn = &shop.SkinSet().GetActive();
            EXPECT_EQ(worn->ID(), wornId);
            EXPECT_TRUE(shop.SkinSet().Contains(*worn));
            EXPECT_EQ(ShownLook(*scene.player), worn);
            // The first start spent the whole wallet on the skin, so price minus price leaves 0 to
            // carry over.
            EXPECT_EQ(scene.session.wallet->CurrentMoney(), 0);
        }
    }
    engine::Physics::ResetLayers();
}

}  // namespace
