#include "GameFixture.h"

#include "Plugins/App/Characters/Visuals/Appearance.h"
#include "Plugins/App/MoneyAndScores/PersistentMoneyCounter.h"
#include "Plugins/App/Skins/IReadOnlySkinSet.h"
#include "Plugins/App/Skins/SkinShop.h"

#include <vector>

namespace {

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
    scene.session.wallet->SetCurrentMoney(forSale.front().Price);
    ASSERT_EQ(shop.TryPurchase(skin), game::SkinShop::PurchaseResult::Success);
    EXPECT_EQ(ShownLook(*scene.player), &own) << "bought, not worn";
    ASSERT_TRUE(shop.TrySelect(skin));
    Frames(1);
    EXPECT_EQ(ShownLook(*scene.player), &skin);
}

}  // namespace
