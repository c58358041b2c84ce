/*
 * Builds the objects that a play session counts and saves with. The storages come first and are
 * made only when the world has none, while counters, shops, mode, session and leaderboards are
 * made anew by each Add and handed back as pointers in one struct. Several components rely on
 * others that share their object, so the object a component is added to matters as well as the
 * order. The struct only refers to what the world holds and frees nothing.
 */
#include "Plugins/App/Loader/SessionObjects.h"

#include "Plugins/App/Loader/GameScene.h"
#include "Plugins/App/Loader/GlobalObject.h"
#include "Plugins/App/Loader/OnSceneLoaded_StopActivityIndicator.h"
#include "Plugins/App/Loader/SceneIndices.h"
#include "Plugins/App/Loader/SceneLoader.h"
#include "Plugins/App/Loader/Session.h"
#include "Plugins/App/Loader/SessionEnder.h"
#include "Plugins/App/Modes/GameModeInitialScoreProvider.h"
#include "Plugins/App/Modes/GameModeScoreAchievementStrategy.h"
#include "Plugins/App/Modes/GameTimer.h"
#include "Plugins/App/Modes/GameTimerPause.h"
#include "Plugins/App/Modes/HighScoreProviders/GivenModeHighScoreProvider.h"
#include "Plugins/App/Modes/HighScoreProviders/SessionModeHighScoreProvider.h"
#include "Plugins/App/Modes/Leaderboards/ModeRuntimeLeaderboard.h"
#include "Plugins/App/Modes/RuntimeGameMode.h"
#include "Plugins/App/Modes/SessionCountersFreezer.h"
#include "Plugins/App/MoneyAndScores/Leaderboards/CachedRuntimeLeaderboard.h"
#include "Plugins/App/MoneyAndScores/Leaderboards/HardcodedLeaderboardDataProvider.h"
#include "Plugins/App/MoneyAndScores/PersistentMoneyCounter.h"
#include "Plugins/App/MoneyAndScores/PersistentScoreCounter.h"
#include "Plugins/App/MoneyAndScores/SessionMoneyCounter.h"
#include "Plugins/App/MoneyAndScores/SessionScoreCounter.h"
#include "Plugins/App/Persistence/MoneyAndScores/MoneyAndScoresContainerPrewarm.h"
#include "Plugins/App/Persistence/MoneyAndScores/PersistentHighScoreStorage.h"
#include "Plugins/App/Persistence/MoneyAndScores/PersistentMoneyAndScoreContainer.h"
#include "Plugins/App/Persistence/MoneyAndScores/PersistentMoneyStorage.h"
#include "Plugins/App/Persistence/Session/PersistentSessionContainer.h"
#include "Plugins/App/Persistence/Session/PersistentSessionPresenter.h"
#include "Plugins/App/Persistence/Skins/PersistentSkinsStorage.h"
#include "Plugins/App/Persistence/Statistics/OnSpentMoney_AddToStatistics.h"
#include "Plugins/App/Persistence/Statistics/PersistentStatisticsContainer.h"
#include "Plugins/App/Persistence/Statistics/PersistentStatisticsStorage.h"
#include "Plugins/App/Persistence/Statistics/StatisticsContainerPrewarm.h"
#include "Plugins/App/Persistence/Upgrades/PersistentUpgradeLevelsStorage.h"
#include "Plugins/App/Shared/PauseUtility.h"
#include "Plugins/App/Skins/SkinPurchaseConfig.h"
#include "Plugins/App/Skins/SkinShop.h"
#include "Plugins/App/Upgrades/UpgradeManager.h"
#include "Plugins/Persistence/ModelSerializer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"

namespace game {

namespace {

// Separate children let the same component type appear several times in one group, such as a
// serializer for each save file.
engine::GameObject& Child(engine::World& world, engine::GameObject& parent, const char* name) {
    engine::GameObject& child = world.CreateGameObject(name);
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    return child;
}

// The mode's own leaderboard over the generated field, ranked by the mode's high score.
RuntimeLeaderboardBase& ModeLeaderboard(engine::World& world, engine::GameObject& parent, const char* name,
                                        const GameMode& mode, const LeaderboardTiers& tiers) {
    // Provider, data and board share an object of their own, which keeps the high scores of the
    // two modes apart. The provider is given the mode's address, so the mode has to outlive it.
    engine::GameObject& object = Child(world, parent, name);
    object.AddComponent<GivenModeHighScoreProvider>(&mode);
    object.AddComponent<HardcodedLeaderboardDataProvider>();
    return object.AddComponent<CachedRuntimeLeaderboard>(&tiers);
}

}  // namespace

// The saves outlive the scenes: made once, they keep their files for the whole run.
void SessionObjects::EnsureStorages(engine::World& world, const GameContent& content) {
    // One money storage stands for the whole set: if it is found, none of the saves is made again.
    // Without this, each visit to the game scene would add a second set of objects over the same
    // files.
    if (world.FindObjectOfType<MoneyStorageBase>() != nullptr) return;
    engine::GameObject& storages = world.CreateGameObject("Storages");
    // Goes on the root alone; the groups made below are its children and stay with it.
    storages.AddComponent<GlobalObject>();
    engine::GameObject& moneyAndScores = Child(world, storages, "Money And Scores");
    // Each save follows this pattern: a child of its own, a serializer that names the file, then
    // the container that goes with it. File names must differ between the groups, or one save
    // would overwrite another.
    moneyAndScores.AddComponent<BinaryModelSerializer>("money-and-scores.save");
    moneyAndScores.AddComponent<PersistentMoneyAndScoreContainer>();
    moneyAndScores.AddComponent<MoneyAndScoresContainerPrewarm>();
    // These two sit on the root, above the child whose container and file serve both money and
    // scores.
    storages.AddComponent<PersistentMoneyStorage>();
    storages.AddComponent<PersistentHighScoreStorage>();
    engine::GameObject& statistics = Child(world, storages, "Statistics");
    // The only save that goes through the XML serializer; the other four are binary.
    statistics.AddComponent<XmlModelSerializer>("statistics.save");
    statistics.AddComponent<PersistentStatisticsContainer>();
    statistics.AddComponent<StatisticsContainerPrewarm>();
    statistics.AddComponent<PersistentStatisticsStorage>();
    engine::GameObject& session = Child(world, storages, "Session");
    session.AddComponent<BinaryModelSerializer>("session.save");
    // The argument is evaluated first, so the container is already on the object when the
    // presenter that takes its address is made.
    session.AddComponent<PersistentSessionPresenter>(&session.AddComponent<PersistentSessionContainer>());
    engine::GameObject& upgrades = Child(world, storages, "Upgrades");
    upgrades.AddComponent<BinaryModelSerializer>("upgrades.save");
    upgrades.AddComponent<PersistentUpgradesContainer>();
    upgrades.AddComponent<PersistentUpgradeLevelsStorage>();
    engine::GameObject& skins = Child(world, storages, "Skins");
    skins.AddComponent<BinaryModelSerializer>("skins.save");
    skins.AddComponent<PersistentSkinsContainer>();
    // Built from the same price list that the skin shop gets in Add, so the storage and the shop
    // agree on which skins are for sale.
    std::vector<const AppearanceConfig*> forSale;
    for (const SkinPurchaseConfig::SkinPrice& entry : content.skins.prices.SkinPrices())
        forSale.push_back(entry.Appearance);
    skins.AddComponent<PersistentSkinsStorage>(std::move(forSale),
                                               content.appearances.Find(content.player.appearance));
}

SessionObjects SessionObjects::Add(engine::World& world, GameContent& content) {
    // Runs before the persistent counters, the upgrades and the skin shop are made, as their
    // values live in these storages.
    EnsureStorages(world, content);
    SessionObjects session;
    engine::GameObject& counters = world.CreateGameObject("Persistent Counters");
    session.wallet = &counters.AddComponent<PersistentMoneyCounter>();
    session.highScores = &counters.AddComponent<PersistentScoreCounter>();
    counters.AddComponent<OnSpentMoney_AddToStatistics>();
    world.CreateGameObject("Pause").AddComponent<PauseUtility>();
    // Receives addresses inside content, as do the skin shop, the session counters and the
    // leaderboards below. The content must therefore stay in place for as long as these objects
    // live.
    session.upgrades =
        &world.CreateGameObject("Upgrades")
             .AddComponent<UpgradeManager>(&content.upgrades.health, &content.upgrades.endurance,
                                           &content.upgrades.ammo);
    session.skins = &world.CreateGameObject("Skin Shop").AddComponent<SkinShop>(&content.skins.prices);

    engine::GameObject& mode = world.CreateGameObject("Game Mode");
    session.timer = &mode.AddComponent<GameTimer>();
    session.mode = &mode.AddComponent<RuntimeGameMode>();
    mode.AddComponent<SessionModeHighScoreProvider>();
    Child(world, mode, "Timer Pause").AddComponent<GameTimerPause>();

    engine::GameObject& sessionCounters = world.CreateGameObject("Session Counters");
    // Goes on before the score counter that shares its object, so it is there to supply the
    // starting score.
    sessionCounters.AddComponent<GameModeInitialScoreProvider>();
    // Both counters get the same destroyed bus, so one destroyed object can count for score and
    // for money. Only the score counter is given the equivalent damage types.
    session.score = &sessionCounters.AddComponent<SessionScoreCounter>(
        &content.scores.score, &content.destroyedBus, content.scores.equivalentDamageTypes);
    session.money =
        &sessionCounters.AddComponent<SessionMoneyCounter>(&content.scores.money, &content.destroyedBus);
    sessionCounters.AddComponent<SessionCountersFreezer>();

    // Ending it offers the score to the mode's high score and goes back to the menu.
    engine::GameObject& play = world.CreateGameObject("Session");
    // Session requires a strategy and a loader when it wakes, so both go on its object.
    play.AddComponent<GameModeScoreAchievementStrategy>();
    play.AddComponent<SceneLoader>(SceneIndices::kMenu);
    session.session = &play.AddComponent<Session>();
    play.AddComponent<SessionEnder>();
    play.AddComponent<OnSceneLoaded_StopActivityIndicator>();

    engine::GameObject& leaderboards = world.CreateGameObject("Leaderboards");
    RuntimeLeaderboardBase& timed =
        ModeLeaderboard(world, leaderboards, "Timed Leaderboard", content.modes.timed, content.scores.tiers);
    RuntimeLeaderboardBase& creative = ModeLeaderboard(world, leaderboards, "Creative Leaderboard",
                                                       content.modes.creative, content.scores.tiers);
    // Modes are compared by identity, so the key must be the address of the timed mode in
    // content.modes; a copy would not match. The creative board is handed over apart from the
    // mapping.
    session.leaderboard = &leaderboards.AddComponent<ModeRuntimeLeaderboard>(
        std::vector<ModeRuntimeLeaderboard::Mapping>{{&content.modes.timed, &timed}}, &creative);
    return session;
}

}  // namespace game
