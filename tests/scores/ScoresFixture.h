/*
 * Stands up a headless world for score and money tests and moves it on by hand. The constructor
 * makes the player, the stores and the pause utility; Build then selects a game mode and adds the
 * mode's components and the session counters. A kill goes from Kill into Character::Hit, from
 * there through the victim's broadcast component onto the bus, and so to the counters, while
 * Frames lets time pass so that kill windows can close. The selected mode, the scene cache and the
 * rethrow switch are static state, so the destructor resets them for the next test.
 */
#pragma once

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Loader/RestartAfterDeath.h"
#include "Plugins/App/Modes/CreativeViolenceGameMode.h"
#include "Plugins/App/Modes/GameModeInitialScoreProvider.h"
#include "Plugins/App/Modes/GameModeScoreAchievementStrategy.h"
#include "Plugins/App/Modes/GameTimer.h"
#include "Plugins/App/Modes/GameTimerPause.h"
#include "Plugins/App/Modes/HighScoreProviders/SessionModeHighScoreProvider.h"
#include "Plugins/App/Modes/RuntimeGameMode.h"
#include "Plugins/App/Modes/SessionCountersFreezer.h"
#include "Plugins/App/Modes/TimerGameMode.h"
#include "Plugins/App/MoneyAndScores/Broadcast/HittableDestroyedEventBus.h"
#include "Plugins/App/MoneyAndScores/Broadcast/Hittable_OnDestroyed_Broadcast.h"
#include "Plugins/App/MoneyAndScores/InMemoryHighScoreStorage.h"
#include "Plugins/App/MoneyAndScores/InMemoryMoneyStorage.h"
#include "Plugins/App/MoneyAndScores/PersistentMoneyCounter.h"
#include "Plugins/App/MoneyAndScores/PersistentScoreCounter.h"
#include "Plugins/App/MoneyAndScores/SessionMoneyCounter.h"
#include "Plugins/App/MoneyAndScores/SessionScoreCounter.h"
#include "Plugins/App/Shared/PauseUtility.h"
#include "Plugins/Validation/SceneCache.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

#include <gtest/gtest.h>

// A small scene with what the counters and modes need: the player, a few people to kill, the
// storages and persistent counters, the running mode with its timer, the session counters.
// The scene's parts are made by Build, after the test has set what it needs (mode, stored scores).
class ScoresFixture : public testing::Test {
protected:
    // In seconds, so Frames(6) moves the world on by 0.6 s.
    static constexpr float kFrame = 0.1f;

    ScoresFixture() {
        engine::World::SetRethrowExceptions(true);
        game::SceneCache::Cache().clear();
        // The gaps in this table matter to the tests. A citizen killed by Gun scores 10, but Melee
        // has no entry and Policeman has none either, so such kills can earn money without score.
        config.ScoreRewards = {{game::TargetType::Citizen, {{game::DamageType::Gun, 10.0f}}},
                               {game::TargetType::Vehicle, {{game::DamageType::Gun, 40.0f}}}};
        // Keyed by target alone, with no damage type. The amounts are the tests' own and need not
        // follow scores.json, where a policeman pays 20.
        money.Rewards = {{game::TargetType::Citizen, 5}, {game::TargetType::Policeman, 25}};
        player = &world.CreateGameObject("Player").AddComponent<game::Character>();
        player->GetGameObject().AddComponent<game::Player>();
        player->SetInitialTeam(game::Team::Ally);
        engine::GameObject& stores = world.CreateGameObject("Stores");
        moneyStorage = &stores.AddComponent<game::InMemoryMoneyStorage>();
        highScores = &stores.AddComponent<game::InMemoryHighScoreStorage>();
        wallet = &stores.AddComponent<game::PersistentMoneyCounter>();
        persistentScores = &stores.AddComponent<game::PersistentScoreCounter>();
        pause = &world.CreateGameObject("Pause").AddComponent<game::PauseUtility>();
    }
    ~ScoresFixture() override {
        // The destructor body runs before the members are destroyed, so the selection is dropped
        // while timed and creative still exist.
        game::RuntimeGameMode::Select(nullptr);
        game::SceneCache::Cache().clear();
        engine::World::SetRethrowExceptions(false);
    }

    // The running mode, the session counters (equivalents apply to the score), the freezer.
    void Build(const game::GameMode& mode, std::vector<game::EquivalentDamageType> equivalents = {}) {
        // The RuntimeGameMode component below gets no mode as an argument, so the static selection
        // has to be in place before it is added. The mode goes in by address: pass one that lives
        // as long as the fixture, such as timed or creative.
        game::RuntimeGameMode::Select(&mode);
        engine::GameObject& modeObject = world.CreateGameObject("Mode");
        timer = &modeObject.AddComponent<game::GameTimer>();
        runtimeMode = &modeObject.AddComponent<game::RuntimeGameMode>();
        achievement = &modeObject.AddComponent<game::GameModeScoreAchievementStrategy>();
        highScore = &modeObject.AddComponent<game::SessionModeHighScoreProvider>();
        engine::GameObject& timerPauseObject = world.CreateGameObject("Timer Pause");
        timerPauseObject.GetTransform().SetParent(&modeObject.GetTransform());
        timerPause = &timerPauseObject.AddComponent<game::GameTimerPause>();
        engine::GameObject& counters = world.CreateGameObject("Counters");
        counters.AddComponent<game::GameModeInitialScoreProvider>();
        score = &counters.AddComponent<game::SessionScoreCounter>(&config, &bus, std::move(equivalents));
        sessionMoney = &counters.AddComponent<game::SessionMoneyCounter>(&money, &bus);
        counters.AddComponent<game::SessionCountersFreezer>();
    }

    // Makes someone whose death is reported on the bus under the given type. The type belongs to
    // the broadcast component, not to the character, so a bare Character would die unnoticed by
    // the counters.
    game::Character& Person(game::TargetType type, const char* name = "Person") {
        engine::GameObject& object = world.CreateGameObject(name);
        auto& person = object.AddComponent<game::Character>();
        object.AddComponent<game::Hittable_OnDestroyed_Broadcast>(type, &bus);
        return person;
    }
    // The damage is far above what a person is meant to survive, so one hit kills. A null source
    // stands for a death that nobody caused.
    void Kill(game::Character& victim, game::ITarget* by, game::DamageType damage = game::DamageType::Gun) {
        victim.Hit(game::DangerArgs(1e6f, damage, {0, 0, 1}, by));
    }
    game::Character& KillCitizen(game::ITarget* by, game::DamageType damage = game::DamageType::Gun) {
        game::Character& victim = Person(game::TargetType::Citizen);
        Kill(victim, by, damage);
        return victim;
    }
    void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) world.RunFrame(dt);
    }

    // Declared before the world, as the counters get the addresses of both tables. Members are
    // destroyed in reverse order, so the tables and the bus go after the components that point to
    // them.
    game::ScoreCounterConfig config;
    game::MoneyCounterConfig money;
    game::TimerGameMode timed{30.0f};
    game::CreativeViolenceGameMode creative;
    game::HittableDestroyedEventBus bus;  // outlives the world
    engine::World world{engine::WorldOptions{.headless = true}};
    game::Character* player = nullptr;
    game::InMemoryMoneyStorage* moneyStorage = nullptr;
    game::InMemoryHighScoreStorage* highScores = nullptr;
    game::PersistentMoneyCounter* wallet = nullptr;
    game::PersistentScoreCounter* persistentScores = nullptr;
    game::PauseUtility* pause = nullptr;
    // This pointer and those below stay null until Build has run; a test that skips Build may use
    // only the ones above.
    game::GameTimer* timer = nullptr;
    game::RuntimeGameMode* runtimeMode = nullptr;
    game::GameTimerPause* timerPause = nullptr;
    game::GameModeScoreAchievementStrategy* achievement = nullptr;
    game::SessionModeHighScoreProvider* highScore = nullptr;
    game::SessionScoreCounter* score = nullptr;
    game::SessionMoneyCounter* sessionMoney = nullptr;
};
