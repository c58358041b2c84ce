#include "SaveFolder.h"

#include "Plugins/App/Characters/Visuals/AppearanceConfig.h"
#include "Plugins/App/Persistence/Skins/PersistentSkinsStorage.h"
#include "Plugins/App/Persistence/Upgrades/PersistentUpgradeLevelsStorage.h"
#include "Plugins/App/Weapons/WeaponConfig.h"
#include "Plugins/Persistence/ModelSerializer.h"
#include "Plugins/Validation/SceneCache.h"

#include "Engine/Core/GameObject.h"

#include <vector>

namespace {

// One start of the game: the upgrade levels and the skins, each over its own save file.
struct ProgressRun {
    ProgressRun(const std::vector<const game::AppearanceConfig*>& forSale,
                const game::AppearanceConfig& own) {
        game::SceneCache::Cache().clear();
        engine::GameObject& upgrades = world.CreateGameObject("Upgrades");
        upgrades.AddComponent<game::BinaryModelSerializer>("upgrades.save");
        upgradesContainer = &upgrades.AddComponent<game::PersistentUpgradesContainer>();
        levels = &upgrades.AddComponent<game::PersistentUpgradeLevelsStorage>();
        levels->LevelsChanged().Subscribe([this](game::UpgradeLevelsStorageBase&) { ++levelChanges; });
        engine::GameObject& skinsObject = world.CreateGameObject("Skins");
        skinsObject.AddComponent<game::XmlModelSerializer>("skins.save");
        skinsContainer = &skinsObject.AddComponent<game::PersistentSkinsContainer>();
        skins = &skinsObject.AddComponent<game::PersistentSkinsStorage>(forSale, &own);
        skins->Updated().Subscribe([this] { ++skinUpdates; });
    }
    ~ProgressRun() { game::SceneCache::Cache().clear(); }

    engine::World world;
    game::PersistentUpgradesContainer* upgradesContainer = nullptr;
    game::PersistentUpgradeLevelsStorage* levels = nullptr;
    game::PersistentSkinsContainer* skinsContainer = nullptr;
    game::PersistentSkinsStorage* skins = nullptr;
    int levelChanges = 0;
    int skinUpdates = 0;
};

class ProgressStorages : public SaveFolder {
protected:
    ProgressStorages() {
        pistol.SetId("pistol");
        shotgun.SetId("shotgun");
    }
    std::vector<const game::AppearanceConfig*> ForSale() const { return {&street, &gold}; }

    game::WeaponConfig pistol;
    game::WeaponConfig shotgun;
    game::AppearanceConfig own{"Player", "player", nullptr, game::Sex::Male};
    game::AppearanceConfig street{"Street", "player_street", nullptr, game::Sex::Male};
    game::AppearanceConfig gold{"Gold", "player_gold", nullptr, game::Sex::Male};
};

// A weapon level is read from the first stored entry of its id and cached only once found, so an
// entry that turns up later is seen; setting replaces that entry or appends one. An unchanged
// shared level writes nothing. All of it is there at the next start.
TEST_F(ProgressStorages, UpgradeLevelsAreFoundByIdCachedWhenFoundAndKeptAcrossStarts) {
    {
        ProgressRun run(ForSale(), own);
        EXPECT_EQ(run.levels->GetLevel(pistol), 0);
        run.upgradesContainer->Model().Levels = {{"pistol", 2}, {"pistol", 9}};
        EXPECT_EQ(run.levels->GetLevel(pistol), 2) << "a level of 0 was cached";
        run.upgradesContainer->Model().Levels.front().Level = 5;
        EXPECT_EQ(run.levels->GetLevel(pistol), 2) << "the cache answers once found";

        run.levels->SetLevel(pistol, 3);
        run.levels->SetLevel(shotgun, 1);
        const auto& stored = run.upgradesContainer->Model().Levels;
        ASSERT_EQ(stored.size(), 3u);
        EXPECT_EQ(stored[0].Level, 3);
        EXPECT_EQ(stored[1].Level, 9);
        EXPECT_EQ(stored[2].Id, "shotgun");
        EXPECT_EQ(run.levels->GetLevel(pistol), 3);

        run.levels->SetMaxHealthLevel(2);
        run.levels->SetEnduranceLevel(1);
        run.levels->SetMaxAmmoLevel(4);
        EXPECT_EQ(run.levelChanges, 5);
        run.world.RunFrame(0.1f);
        ASSERT_FALSE(run.upgradesContainer->SaveScheduled());
        run.levels->SetMaxHealthLevel(2);
        EXPECT_FALSE(run.upgradesContainer->SaveScheduled()) << "an unchanged level was written";
        EXPECT_EQ(run.levelChanges, 5);
    }
    ProgressRun next(ForSale(), own);
    EXPECT_EQ(next.levels->GetLevel(pistol), 3);
    EXPECT_EQ(next.levels->GetLevel(shotgun), 1);
    EXPECT_EQ(next.levels->MaxHealthLevel(), 2);
    EXPECT_EQ(next.levels->EnduranceLevel(), 1);
    EXPECT_EQ(next.levels->MaxAmmoLevel(), 4);
    EXPECT_TRUE(errors.empty());
}

// A first start owns and wears the player's own look, stored as "default". Bought and worn skins
// are there at the next start; the default removed stays removed; an id no appearance has (a skin
// taken out of the game) is worn and listed as the player's own look.
TEST_F(ProgressStorages, SkinsOwnedAndWornAreKeptAcrossStartsAndUnknownIdsWearTheOwnLook) {
    {
        ProgressRun run(ForSale(), own);
        EXPECT_EQ(&run.skins->GetActive(), &own);
        EXPECT_TRUE(run.skins->Contains(own));
        EXPECT_FALSE(run.skins->Contains(street));
        run.skins->Add(street);
        run.skins->SetActive(street);
        run.skins->Remove(own);
        EXPECT_EQ(run.skinUpdates, 3);
        EXPECT_TRUE(run.skinsContainer->SaveScheduled());
    }
    {
        ProgressRun next(ForSale(), own);
        EXPECT_EQ(&next.skins->GetActive(), &street);
        EXPECT_TRUE(next.skins->Contains(street));
        EXPECT_FALSE(next.skins->Contains(own)) << "the removed default came back";
        next.skinsContainer->Model().PurchasedSkinIds = {"player_street", "retired", "default"};
        next.skinsContainer->Model().ActiveSkinId = "retired";
        EXPECT_EQ(&next.skins->GetActive(), &own);
        std::vector<const game::AppearanceConfig*> owned;
        next.skins->GetAll(owned);
        EXPECT_EQ(owned, (std::vector<const game::AppearanceConfig*>{&own, &street}));
    }
    EXPECT_TRUE(errors.empty());
}

}  // namespace
