/*
 * Plays two starts of the game over one save folder and checks what the statistics remember from
 * the first. Each Run builds a world with a statistics object and a wallet, whose spending is
 * passed on to the statistics storage. The first Run must be gone before the second is built,
 * because its destructor empties the static scene cache.
 */
#include "SaveFolder.h"

#include "Plugins/App/MoneyAndScores/InMemoryMoneyStorage.h"
#include "Plugins/App/MoneyAndScores/PersistentMoneyCounter.h"
#include "Plugins/App/Persistence/Statistics/OnSpentMoney_AddToStatistics.h"
#include "Plugins/App/Persistence/Statistics/PersistentStatisticsContainer.h"
#include "Plugins/App/Persistence/Statistics/PersistentStatisticsStorage.h"
#include "Plugins/Persistence/ModelSerializer.h"
#include "Plugins/Validation/SceneCache.h"

#include "Engine/Core/GameObject.h"

#include <limits>

namespace {

class Statistics : public SaveFolder {
protected:
    Statistics() { game::SceneCache::Cache().clear(); }
    ~Statistics() override { game::SceneCache::Cache().clear(); }

    // One start of the game at the given moment: the storage, a wallet, the spending glue.
    struct Run {
        explicit Run(std::int64_t now) {
            engine::GameObject& object = world.CreateGameObject("Statistics");
            object.AddComponent<game::XmlModelSerializer>("statistics.save");
            container = &object.AddComponent<game::PersistentStatisticsContainer>();
            // The lambda reads clock at each call, so changing clock later moves the storage's
            // time.
            storage = &object.AddComponent<game::PersistentStatisticsStorage>([this] { return clock; });
            clock = now;
            engine::GameObject& wallet = world.CreateGameObject("Wallet");
            wallet.AddComponent<game::InMemoryMoneyStorage>(1000);
            counter = &wallet.AddComponent<game::PersistentMoneyCounter>();
            wallet.AddComponent<game::OnSpentMoney_AddToStatistics>();
            world.RunFrame(0.1f);
        }
        ~Run() { game::SceneCache::Cache().clear(); }
        engine::World world;
        std::int64_t clock = 0;
        game::PersistentStatisticsContainer* container = nullptr;
        game::PersistentStatisticsStorage* storage = nullptr;
        game::PersistentMoneyCounter* counter = nullptr;
    };
};

TEST_F(Statistics, TheFirstStartIsKeptOnceAndSpendingAddsUpAcrossRuns) {
    {
        Run first(1'000'000);
        int updates = 0;
        first.storage->Updated().Subscribe([&](game::PersistentStatisticsStorage&) { ++updates; });
        first.counter->Spend(120);
        first.counter->Spend(0);
        // Spending zero must not raise Updated, so two calls count as one.
        EXPECT_EQ(updates, 1);
        first.clock += 5400;
        // 5400 seconds are one and a half hours.
        EXPECT_DOUBLE_EQ(first.storage->TimeInGame(), 1.5);
    }
    Run second(2'000'000);
    // The second start has a later clock, yet the moment of the first one has to stay.
    EXPECT_EQ(second.container->Model().FirstLogin, 1'000'000);
    EXPECT_EQ(second.storage->TotalMoneySpent(), 120);
    // 120 is already on the total, so adding the maximum would overflow; the sum has to stop at
    // the maximum instead.
    second.storage->OnSpent(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(second.storage->TotalMoneySpent(), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
