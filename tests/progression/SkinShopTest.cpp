/*
 * Checks that the skin shop, the wallet and the set of owned skins stay in step when a skin is
 * bought or put on. The fixture places the stores and the shop in one headless world and records
 * what the shop's two events report. Skins are told apart by address, so the configs in the
 * fixture are the identities that prices, purchases and ownership refer to. One test walks a table
 * of purchases whose rows build on each other; the other covers change notices and a bad price.
 */
#include "Plugins/App/Characters/Visuals/AppearanceConfig.h"
#include "Plugins/App/MoneyAndScores/InMemoryMoneyStorage.h"
#include "Plugins/App/MoneyAndScores/PersistentMoneyCounter.h"
#include "Plugins/App/Persistence/Skins/PersistentSkinsStorage.h"
#include "Plugins/App/Skins/SkinShop.h"
#include "Plugins/App/Skins/SkinsSettings.h"
#include "Plugins/Persistence/ModelSerializer.h"
#include "Plugins/Validation/SceneCache.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using Result = game::SkinShop::PurchaseResult;

// The wallet, a skin set that starts in the default skin, and a shop selling two more.
class SkinShopTest : public testing::Test {
protected:
    SkinShopTest() {
        engine::World::SetRethrowExceptions(true);
        // The cache is static and would carry entries from one test's world into the next, so it
        // is emptied before anything is created and again at the end.
        game::SceneCache::Cache().clear();
        engine::GameObject& stores = world.CreateGameObject("Stores");
        stores.AddComponent<game::InMemoryMoneyStorage>();
        wallet = &stores.AddComponent<game::PersistentMoneyCounter>();
        // Saved in the test program's own data folder; every test starts from a fresh file.
        stores.AddComponent<game::BinaryModelSerializer>("skin-shop-test.save");
        stores.AddComponent<game::PersistentSkinsContainer>().SetModel({});
        // The unpriced skin is deliberately in neither this list nor the price list. The default
        // skin counts as owned from the start without having been bought.
        skins = &stores.AddComponent<game::PersistentSkinsStorage>(
            std::vector<const game::AppearanceConfig*>{&red, &gold}, &standard);
        shop = &world.CreateGameObject("Shop").AddComponent<game::SkinShop>(&prices);
        shop->Purchased().Subscribe([this](const game::AppearanceConfig& skin) { bought.push_back(&skin); });
        shop->SkinsUpdated().Subscribe([this] { ++updates; });
    }
    ~SkinShopTest() override {
        // This body runs before the members are destroyed, so the cache is emptied while the world
        // still exists.
        game::SceneCache::Cache().clear();
        engine::World::SetRethrowExceptions(false);
    }

    // The configs and prices are declared before the world and so outlive it, since its components
    // are given pointers to them.
    game::AppearanceConfig standard{"Default", "default", nullptr, game::Sex::Male};
    game::AppearanceConfig red{"Red", "red", nullptr, game::Sex::Male};
    game::AppearanceConfig gold{"Gold", "gold", nullptr, game::Sex::Male};
    game::AppearanceConfig unpriced{"Unpriced", "unpriced", nullptr, game::Sex::Male};
    game::SkinPurchaseConfig prices{{{&red, 1500}, {&gold, 12000}}};
    engine::World world{engine::WorldOptions{.headless = true}};
    game::PersistentMoneyCounter* wallet = nullptr;
    game::PersistentSkinsStorage* skins = nullptr;
    game::SkinShop* shop = nullptr;
    std::vector<const game::AppearanceConfig*> bought;
    int updates = 0;
};

// Buying checks ownership, then the price list, then the wallet; only a success spends, adds the
// skin and tells the listeners, and it never puts the skin on. Selecting needs the skin owned.
TEST_F(SkinShopTest, PoorAndUnownedIsRefusedRichBuysThenWearsOwnedWears) {
    struct Case {
        const char* name;
        const game::AppearanceConfig& skin;
        std::int64_t money;
        Result result;
        std::int64_t moneyAfter;
        bool ownedAfter;
        bool selects;
    };
    // The rows share one shop, so their order matters: red is owned in the third row only because
    // the second bought it. Gold is refused at 11,999, one short of its price, and bought in the
    // last row, where 20,000 - 12,000 leaves 8,000.
    const Case cases[] = {
        {"poor and unowned", gold, 11'999, Result::NotEnoughMoney, 11'999, false, false},
        {"exactly rich enough", red, 1'500, Result::Success, 0, true, true},
        {"owned already", red, 5'000, Result::AlreadyOwned, 5'000, true, true},
        {"owned though not for sale", standard, 5'000, Result::AlreadyOwned, 5'000, true, true},
        {"not for sale", unpriced, 1'000'000, Result::NotFound, 1'000'000, false, false},
        {"rich", gold, 20'000, Result::Success, 8'000, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wallet->SetCurrentMoney(c.money);
        bought.clear();
        // Taken afresh for each row, since a successful selection in an earlier row changes what
        // is worn.
        const game::AppearanceConfig* wornBefore = &skins->GetActive();
        EXPECT_EQ(shop->TryPurchase(c.skin), c.result);
        EXPECT_EQ(wallet->CurrentMoney(), c.moneyAfter);
        EXPECT_EQ(shop->SkinSet().Contains(c.skin), c.ownedAfter);
        EXPECT_EQ(bought, (c.result == Result::Success ? std::vector{&c.skin}
                                                       : std::vector<const game::AppearanceConfig*>{}));
        EXPECT_EQ(&skins->GetActive(), wornBefore) << "buying puts nothing on";

        EXPECT_EQ(shop->TrySelect(c.skin), c.selects);
        // A refused selection must leave the worn skin as it was, not fall back to the default.
        EXPECT_EQ(&skins->GetActive(), c.selects ? &c.skin : wornBefore);
    }
    std::vector<const game::AppearanceConfig*> owned;
    shop->SkinSet().GetAll(owned);
    EXPECT_THAT(owned, testing::UnorderedElementsAre(&standard, &red, &gold));
}

TEST_F(SkinShopTest, ChangesToTheSetReachTheShopsListenersAndANegativePriceIsRefusedUntouched) {
    wallet->SetCurrentMoney(2'000);
    ASSERT_EQ(shop->TryPurchase(red), Result::Success);
    // Buying and putting on each raise the update event once, so the count goes from 1 to 2.
    EXPECT_EQ(updates, 1);
    shop->TrySelect(red);
    EXPECT_EQ(updates, 2);

    game::SkinPurchaseConfig broken{{{&gold, -10}}};
    auto& badShop = world.CreateGameObject("Bad Shop").AddComponent<game::SkinShop>(&broken);
    EXPECT_THROW(badShop.TryPurchase(gold), engine::ArgumentOutOfRangeException);
    // The second shop draws on the same wallet, which holds 2,000 - 1,500 = 500 after red. Had the
    // price of -10 been charged, the balance would have grown to 510.
    EXPECT_EQ(wallet->CurrentMoney(), 500);
    EXPECT_FALSE(skins->Contains(gold));
}

}  // namespace
