/*
 * Plays whole sessions frame by frame and checks what kills pay and when they stop paying. Shots
 * reach people through Hit with a chosen source, frames are run so that timed windows can close,
 * and the outcome is read from the JSON that DescribeSession returns. The GameFixture tests work
 * on the scene the fixture provides. The GameSession tests build their own GameRuntime in an inner
 * block, so it is destroyed before the static exception and physics settings are put back.
 */
#include "GameFixture.h"

#include "Plugins/App/Loader/ActivityIndicator.h"
#include "Plugins/App/Loader/GameSummary.h"
#include "Plugins/App/Modes/GameTimer.h"
#include "Plugins/App/Modes/RuntimeGameMode.h"

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Plugins/App/MoneyAndScores/Leaderboards/RuntimeLeaderboardBase.h"
#include "Plugins/App/MoneyAndScores/PersistentScoreCounter.h"
#include "Plugins/App/MoneyAndScores/SessionMoneyCounter.h"
#include "Plugins/App/MoneyAndScores/SessionScoreCounter.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

namespace {

// One hit of 1.0e6 damage is meant to kill whoever takes it, so a test needs no second shot. The
// source decides who is credited: pass the player for a kill that should pay, somebody else for
// one that should not.
game::DangerArgs Shot(game::ITarget* source) {
    return game::DangerArgs(1.0e6f, game::DamageType::Gun, {0, 0, 1}, source);
}

// The result is a snapshot, so it has to be taken again after running frames or landing a hit; an
// older object keeps the older numbers.
nlohmann::json Session(const game::GameScene& scene) {
    return nlohmann::json::parse(game::DescribeSession(scene));
}

// The people standing about, shot down by the player a few frames apart, are one multi-kill: the
// content's entry for three pays 500, times the combo of three (1.5) that is running as it closes.
TEST_F(GameFixture, ThreeQuickKillsMakeAMultiKillThatPaysItsTableEntry) {
    Frames(2);
    EXPECT_EQ(Session(scene)["score"], 0) << "free play starts from its stored total, 0 in a new run";
    for (int i = 0; i < 3; ++i) {
        scene.targets[static_cast<std::size_t>(i)]->Hit(Shot(scene.player));
        Frames(12);  // 0.2 s apart
    }
    // The last kill is 12 frames (0.2 s) old here, so the multi-kill is still open: its count
    // stands at 3, while the score waits and only the money, 3 x 5 = 15, has arrived.
    nlohmann::json session = Session(scene);
    EXPECT_EQ(session["multi_kills"], 3);
    EXPECT_EQ(session["combo"], 3);
    EXPECT_EQ(session["score"], 0) << "paid once the window closes";
    EXPECT_EQ(session["money"], 15) << "5 a citizen, paid at once";
    // Now 42 frames (0.7 s) have gone by since the last kill. The window has closed and paid 500 x
    // 1.5 = 750, and its count is back at 0.
    Frames(30);
    session = Session(scene);
    EXPECT_EQ(session["score"], 750);
    EXPECT_EQ(session["multi_kills"], 0);
    EXPECT_EQ(session["combo"], 3) << "the combo lasts 3 s past the last kill";
    // That makes 222 frames, or 3.7 s, since the last kill, past the 3 s a combo lasts.
    Frames(180);
    EXPECT_EQ(Session(scene)["combo"], 0);

    scene.seatedDriver->Hit(Shot(scene.targets[3]));  // not the player's
    // Long enough for a multi-kill window to close, so a kill wrongly credited to the player would
    // have reached the score by the time it is read.
    Frames(40);
    EXPECT_EQ(Session(scene)["score"], 750);
    EXPECT_EQ(Session(scene)["money"], 15);
}

TEST_F(GameFixture, AfterTheRestartThatFollowsADeathThePlayersKillsCountAgain) {
    Frames(2);
    scene.player->Hit(Shot(scene.seatedDriver));
    // The order matters: the player is already dead when this hit lands with him as its source, so
    // it must add nothing to the totals checked at the end.
    scene.targets[0]->Hit(Shot(scene.player));  // dead men score nothing
    Frames(60);
    EXPECT_EQ(Session(scene)["frozen"], true);
    // Four more seconds let the restart happen. The player being alive is asserted because the
    // kill below means nothing otherwise.
    Frames(4 * 60);
    ASSERT_TRUE(scene.player->IsAlive());
    EXPECT_EQ(Session(scene)["frozen"], false);
    scene.targets[1]->Hit(Shot(scene.player));
    Frames(40);
    // Exactly what one lone kill pays, 10 points and 5 money, so the kill made while dead has left
    // no trace.
    EXPECT_EQ(Session(scene)["score"], 10);
    EXPECT_EQ(Session(scene)["money"], 5);
}

// The scene's leaderboard is the running mode's: the generated opponents of the lowest tier, and
// "You" at the mode's stored high score (none yet) below all of them.
TEST_F(GameFixture, TheLeaderboardRanksThePlayerAmongTheOpponentsOfTheRunningModesTier) {
    Frames(1);
    game::PrimaryRuntimeLeaderboard& leaderboard = *scene.session.leaderboard;
    const game::OrderedTiers& tiers = leaderboard.Tiers();
    ASSERT_EQ(tiers.Count(), 5);
    EXPECT_EQ(tiers.GetAt(0).Name(), "Street");
    std::vector<game::LeaderboardPlayer> rows;
    // The limit of 20 is above the 11 rows expected, so the size check sees the whole tier and not
    // a cut-off list.
    leaderboard.GetPlayers(0, rows, 20);
    ASSERT_EQ(rows.size(), 11u) << "ten opponents score 11 to 522, under the next tier's 1000";
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_FALSE(rows[i].IsLocal);
        EXPECT_EQ(rows[i].Place, static_cast<int>(i) + 1);
        // Scores halve down the table apart from a constant 10: row 0 has 512 + 10 = 522, row 9
        // has 1 + 10 = 11.
        EXPECT_EQ(rows[i].Score, (std::int64_t{1} << (9 - i)) + 10);
    }
    EXPECT_TRUE(rows[10].IsLocal);
    EXPECT_EQ(rows[10].Score, 0);
    EXPECT_EQ(rows[10].Place, 11);

    scene.session.highScores->OnAchievedCreativeViolenceScore(100);
    // Emptied so that the size checked next counts the rows of this query alone.
    rows.clear();
    leaderboard.GetPlayers(0, rows, 20);
    ASSERT_EQ(rows.size(), 10u) << "You takes the place of the first opponent below 100";
    // Row 2 holds 128 + 10 = 138 and row 3 held 64 + 10 = 74, so a score of 100 lands in row 3,
    // which is place 4. The total drops from 11 to 10 because an opponent gives up his row.
    EXPECT_TRUE(rows[3].IsLocal);
    EXPECT_EQ(rows[3].Place, 4);
    EXPECT_EQ(rows[2].Score, 138);
    // 5000 beats every opponent listed here, so You staying in row 3 shows that the timed record
    // was not used for this mode's board.
    scene.session.highScores->OnAchievedTimerScore(5000);
    rows.clear();
    leaderboard.GetPlayers(0, rows, 20);
    EXPECT_TRUE(rows[3].IsLocal) << "the timed record is another mode's";
}

TEST(GameSession, TheTimedModeEndsPausedWithItsCountersFrozen) {
    engine::World::SetRethrowExceptions(true);
    {
        game::GameRuntime runtime({.headless = true, .seed = 0, .contentDir = MM_CONTENT_DIR});
        // The short mode replaces the content's own before SelectMode names it, so the session is
        // built with the 2 s limit.
        runtime.LoadContent().modes.timed = game::TimerGameMode(2.0f);  // 420 s is long for a test
        runtime.SelectMode("timed");
        runtime.RegisterGameScene();
        runtime.LoadSceneNow(game::GameRuntime::kGameScene);
        const game::GameScene& scene = runtime.Game();
        constexpr float kFrame = 1.0f / 60.0f;
        for (int i = 0; i < 30; ++i) runtime.RunFrame(kFrame);
        scene.targets[0]->Hit(Shot(scene.player));
        for (int i = 0; i < 60; ++i) runtime.RunFrame(kFrame);
        nlohmann::json session = Session(scene);
        EXPECT_EQ(session["mode"], "timed");
        EXPECT_EQ(session["score"], 10);
        EXPECT_EQ(session["ended"], false);
        // 30 + 60 frames are 1.5 s of the 2 s. The tolerance of 0.02 s allows for little more than
        // one frame of 1/60 s.
        EXPECT_NEAR(session["time_left"].get<double>(), 0.5, 0.02);

        // 130 frames in all, about 2.17 s, which carries the session just past its limit.
        for (int i = 0; i < 40; ++i) runtime.RunFrame(kFrame);
        session = Session(scene);
        EXPECT_EQ(session["ended"], true);
        EXPECT_EQ(session["time_left"], 0.0);
        EXPECT_EQ(session["frozen"], true);
        EXPECT_EQ(runtime.World().GetTime().TimeScale(), 0.0f) << "the game stays paused";
        EXPECT_TRUE(scene.session.money->IsFrozen());
        // The hit comes after the counters froze, and a full second of frames follows, so a late
        // payment would show in the totals.
        scene.targets[1]->Hit(Shot(scene.player));
        for (int i = 0; i < 60; ++i) runtime.RunFrame(kFrame);
        session = Session(scene);
        EXPECT_EQ(session["score"], 10) << "kills after the end score nothing";
        EXPECT_EQ(session["money"], 5);
    }
    engine::World::SetRethrowExceptions(false);
    engine::Physics::ResetLayers();
}

TEST(GameSession, TheGameSceneRefusesToBeBuiltWithoutAMode) {
    engine::World::SetRethrowExceptions(true);
    // The selected mode is static and not part of a runtime, so it is cleared explicitly; a mode
    // chosen by an earlier test would let the scene build.
    game::RuntimeGameMode::Select(nullptr);
    {
        game::GameRuntime runtime({.headless = true, .seed = 0, .contentDir = MM_CONTENT_DIR});
        runtime.RegisterGameScene();
        // A try block instead of EXPECT_THROW, because the message is compared too. Reaching the
        // line after the load counts as a failure.
        try {
            runtime.LoadSceneNow(game::GameRuntime::kGameScene);
            ADD_FAILURE() << "built without a mode";
        } catch (const engine::InvalidOperationException& error) {
            EXPECT_STREQ(error.what(), "Game mode not set.");
        }
        EXPECT_FALSE(runtime.HasGame());
        EXPECT_THROW(runtime.SelectMode("arcade"), engine::ArgumentException);
    }
    engine::World::SetRethrowExceptions(false);
    engine::Physics::ResetLayers();
}

}  // namespace

namespace {

// The start-up scene loads the city in the background; Escape pauses, Q in the pause menu ends
// the session and leads to the menu, whose 1 plays free again, carrying the score on.
TEST(GameSession, StartUpLoadsTheCityQuitFromPauseEndsTheSessionAndTheMenuStartsAnother) {
    engine::World::SetRethrowExceptions(true);
    {
        game::GameRuntime runtime({.headless = true, .seed = 0, .contentDir = MM_CONTENT_DIR});
        runtime.RegisterStartUpScene(game::GameRuntime::kGameScene);
        runtime.RegisterMenuScene();
        runtime.RegisterGameScene();
        runtime.SelectMode("creative");
        runtime.LoadSceneNow(game::GameRuntime::kStartUpScene);
        engine::World& world = runtime.World();
        constexpr float kFrame = 1.0f / 60.0f;
        // Gives up after 2000 frames without reporting it, so callers assert the condition
        // themselves afterwards. The 1 ms sleep gives the background loading real time to advance,
        // which simulated frames alone would not.
        const auto framesUntil = [&](auto done) {
            for (int i = 0; i < 2000 && !done(); ++i) {
                runtime.RunFrame(kFrame);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        };
        const auto active = [&] { return world.Scenes().ActiveScene().BuildIndex(); };
        // Down and up go into separate frames, so the game gets one frame with the key held and
        // another with it released.
        const auto press = [&](engine::KeyCode key) {
            runtime.Input().GetInput().Push(
                engine::InputEvent{.type = engine::InputEventType::KeyDown, .code = static_cast<int>(key)});
            runtime.RunFrame(kFrame);
            runtime.Input().GetInput().Push(
                engine::InputEvent{.type = engine::InputEventType::KeyUp, .code = static_cast<int>(key)});
            runtime.RunFrame(kFrame);
        };

        framesUntil([&] { return runtime.HasGame(); });
        ASSERT_TRUE(runtime.HasGame()) << "the city loaded in the background";
        runtime.RunFrame(kFrame);
        EXPECT_FALSE(game::ActivityIndicator::IsSpinning());
        // The scene is fetched through runtime.Game() at each use, since the first session's scene
        // is gone once the menu is loaded and the second session has its own.
        runtime.Game().targets[0]->Hit(Shot(runtime.Game().player));
        for (int i = 0; i < 40; ++i) runtime.RunFrame(kFrame);
        EXPECT_EQ(Session(runtime.Game())["score"], 10);

        press(engine::KeyCode::Escape);
        EXPECT_EQ(active(), game::GameRuntime::kGameScene) << "Escape only pauses";
        EXPECT_EQ(world.GetTime().TimeScale(), 0.0f);
        press(engine::KeyCode::Q);
        EXPECT_EQ(active(), game::GameRuntime::kMenuScene);
        // The pause had set the time scale to 0, and the world outlives the scene change, so
        // leaving the session has to restore it.
        EXPECT_EQ(world.GetTime().TimeScale(), 1.0f) << "the menu is not left paused";
        EXPECT_FALSE(runtime.HasGame());
        press(engine::KeyCode::Alpha1);
        framesUntil([&] { return runtime.HasGame(); });
        ASSERT_TRUE(runtime.HasGame());
        runtime.RunFrame(kFrame);
        EXPECT_EQ(Session(runtime.Game())["mode"], "creative");
        EXPECT_EQ(Session(runtime.Game())["score"], 10)
            << "free play carries its score into the next session";
    }
    engine::World::SetRethrowExceptions(false);
    engine::Physics::ResetLayers();
}

}  // namespace
