/*
 * Checks loading scenes in the background, leaving a scene and ending a session. SceneLoading
 * registers a first scene holding the loader and a next one whose preparation the test can hold
 * back; SessionEnd builds a playable session with a menu to leave for. Both collect events in a
 * shared text log, and the tests compare that log as a whole, so the order of events is checked
 * along with their number. World time moves when a test calls Frames, which makes the steps
 * between two calls observable.
 */
#include "ScoresFixture.h"
#include "engine/TempDirectory.h"

#include "Plugins/App/Loader/ActivityIndicator.h"
#include "Plugins/App/Loader/AsyncSceneLoader.h"
#include "Plugins/App/Loader/GlobalObject.h"
#include "Plugins/App/Loader/OnSceneLoaded_StopActivityIndicator.h"
#include "Plugins/App/Loader/SceneLoader.h"
#include "Plugins/App/Loader/Session.h"
#include "Plugins/App/Loader/SessionEnder.h"
#include "Plugins/App/Modes/ScoreAchievementStrategyBase.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Util/Preferences.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Writes its hooks into the shared log under its object's name.
class HookProbe : public engine::Behaviour {
public:
    explicit HookProbe(Log& log) : _log(log) {}

protected:
    void OnDisable() override { _log.push_back("disable " + Name()); }
    void OnDestroy() override { _log.push_back("destroy " + Name()); }

private:
    Log& _log;
};

class SceneLoading : public testing::Test {
protected:
    static constexpr int kFirst = 0;
    static constexpr int kNext = 1;

    SceneLoading() {
        engine::World::SetRethrowExceptions(true);
        // The indicator is static, so an earlier test could have left it spinning.
        game::ActivityIndicator::Stop();
        engine::log::SetListener(
            [this](engine::log::Level level, std::string_view, std::string_view message) {
                if (level == engine::log::Level::Error) errors.emplace_back(message);
            });
        world.Scenes().Register(kFirst, "First", [this](engine::World& w, engine::Scene&) {
            // `loader` is set when the first scene is built, so a test must call
            // LoadSceneNow(kFirst) before using it. The scene owns the object.
            loader = &w.CreateGameObject("Loader").AddComponent<game::AsyncSceneLoader>(kNext);
            loader->StartedLoading().Subscribe([this](auto&) { log.push_back("started"); });
            loader->PreSceneActivation().Subscribe([this](auto&) { log.push_back("pre-activation"); });
        });
    }
    ~SceneLoading() override {
        // The listener captures this fixture. It is removed before the members go, so messages
        // from the world's teardown do not reach it.
        engine::log::SetListener({});
        engine::World::SetRethrowExceptions(false);
    }

    // The next scene, ready once `prepared` is set (at once when it starts set).
    void RegisterNext() {
        world.Scenes().Register(
            kNext, "Next",
            [this](engine::World& w, engine::Scene&) {
                log.push_back("built");
                w.CreateGameObject("Indicator Stop")
                    .AddComponent<game::OnSceneLoaded_StopActivityIndicator>();
            },
            [this] {
                while (!prepared) std::this_thread::yield();
            });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(0.02f);
    }
    // Preparations run on a worker thread: give them time, frame by frame.
    template <class Condition>
    void FramesUntil(Condition done) {
        // Gives up after 500 frames instead of hanging; the caller's next check then fails. The
        // condition is tested before each frame, so the world does not run past the moment it
        // becomes true.
        for (int i = 0; i < 500 && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    int ActiveIndex() { return world.Scenes().ActiveScene().BuildIndex(); }

    // Outlive the world: what it keeps across scenes logs into them as it goes.
    Log log;
    std::vector<std::string> errors;
    // Atomic because the test writes it while the worker thread reads it.
    std::atomic<bool> prepared{true};
    engine::World world{engine::WorldOptions{.headless = true}};
    game::AsyncSceneLoader* loader = nullptr;
};

TEST_F(SceneLoading, ABackgroundLoadStartsOnceAndHoldsActivationUntilItsNotice) {
    RegisterNext();
    world.Scenes().LoadSceneNow(kFirst);
    // Cleared before Load, so that the preparation cannot finish until the test allows it.
    prepared = false;
    EXPECT_EQ(loader->Progress(), 0.0f);
    loader->Load();
    loader->Load();
    EXPECT_EQ(log, Log{"started"}) << "the first step runs in the call";
    EXPECT_TRUE(game::ActivityIndicator::IsSpinning());
    Frames(3);
    loader->Load();
    EXPECT_EQ(loader->Progress(), 0.0f) << "still preparing";
    EXPECT_EQ(ActiveIndex(), kFirst);
    prepared = true;
    // 0.9 is where progress stands once the preparation is done but the scene is not yet
    // activated. The loop stops on the frame that reaches it, which leaves the held state open to
    // the checks below.
    FramesUntil([&] { return loader->Progress() >= 0.9f; });
    EXPECT_EQ(loader->Progress(), 0.9f);
    EXPECT_EQ(ActiveIndex(), kFirst) << "held back";
    EXPECT_EQ(log, Log{"started"});
    // The following frame gives the notice, then builds and activates the new scene, in that
    // order.
    Frames(1);
    EXPECT_EQ(log, (Log{"started", "pre-activation", "built"}));
    EXPECT_EQ(ActiveIndex(), kNext);
    EXPECT_TRUE(game::ActivityIndicator::IsSpinning()) << "until the new scene's first frame";
    Frames(1);
    EXPECT_FALSE(game::ActivityIndicator::IsSpinning());
    EXPECT_TRUE(errors.empty());
}

TEST_F(SceneLoading, AnUnknownSceneIndexIsLoggedAndTheLoadCanBeTriedAgain) {
    world.Scenes().LoadSceneNow(kFirst);
    game::ActivityIndicator::Start();  // as the start-up left it
    // The next scene is not registered yet, so the load fails inside the call: one error, the
    // indicator stopped and no "started". Registering it afterwards makes the same loader work.
    loader->Load();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "No scene has build index 1.");
    EXPECT_FALSE(game::ActivityIndicator::IsSpinning());
    EXPECT_TRUE(log.empty());
    Frames(2);
    RegisterNext();
    loader->Load();
    // Waits on the scene index rather than on the loader, which is destroyed with the first scene.
    FramesUntil([&] { return ActiveIndex() == kNext; });
    EXPECT_EQ(log, (Log{"started", "pre-activation", "built"}));
}

TEST_F(SceneLoading, AFailedPreparationStopsTheIndicatorAndLeavesTheLoadRetryable) {
    // Atomic for the same reason as `prepared`: the preparation reads it on the worker thread.
    std::atomic<bool> fail{true};
    world.Scenes().Register(
        kNext, "Next", [this](engine::World&, engine::Scene&) { log.push_back("built"); },
        [&fail] {
            if (fail) throw engine::InvalidOperationException("bake failed");
        });
    world.Scenes().LoadSceneNow(kFirst);
    // With rethrowing on, the preparation's exception would come out of the world's frame and end
    // the test.
    engine::World::SetRethrowExceptions(false);  // the engine logs the preparation's error
    loader->Load();
    FramesUntil([&] { return !game::ActivityIndicator::IsSpinning(); });
    EXPECT_EQ(ActiveIndex(), kFirst);
    EXPECT_FALSE(game::ActivityIndicator::IsSpinning());
    // Searched for rather than compared by position, since the preparation's own error is logged
    // as well.
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Scene 1 could not be loaded."), errors.end());
    fail = false;
    loader->Load();
    FramesUntil([&] { return ActiveIndex() == kNext; });
    EXPECT_EQ(ActiveIndex(), kNext);
    // This failure comes after the start, unlike that of an unknown index, so "started" appears
    // once for each attempt.
    EXPECT_EQ(log, (Log{"started", "started", "pre-activation", "built"}));
}

TEST_F(SceneLoading, LeavingASceneDisablesEverythingBeforeDestroyingAndKeepsGlobalObjects) {
    world.Scenes().Register(kNext, "Next",
                            [this](engine::World&, engine::Scene&) { log.push_back("built"); });
    world.Scenes().LoadSceneNow(kFirst);
    engine::GameObject& a = world.CreateGameObject("A");
    a.AddComponent<HookProbe>(log);
    engine::GameObject& b = world.CreateGameObject("B");
    b.AddComponent<HookProbe>(log);
    engine::GameObject& kept = world.CreateGameObject("Kept");
    kept.AddComponent<HookProbe>(log);
    kept.AddComponent<game::GlobalObject>();
    // Carries no GlobalObject of its own; it survives through its parent.
    engine::GameObject& keptChild = world.CreateGameObject("Kept Child");
    keptChild.GetTransform().SetParent(&kept.GetTransform());
    // Handles can still be asked after the switch whether their objects live, where a plain
    // reference could not.
    const engine::Handle<engine::GameObject> keptHandle(&kept), childHandle(&keptChild);

    // Unlike LoadSceneNow this waits for the frame, so nothing is logged before Frames.
    world.Scenes().LoadScene(kNext);
    Frames(1);
    // Both objects are disabled before the first is destroyed, so an OnDisable hook can still
    // reach its neighbours. Kept has a probe too, and its absence from the log shows that it was
    // neither disabled nor destroyed.
    EXPECT_EQ(log, (Log{"disable A", "disable B", "destroy A", "destroy B", "built"}));
    EXPECT_TRUE(keptHandle.IsAlive());
    EXPECT_TRUE(childHandle.IsAlive()) << "with everything below it";
}

// Records what the session reports, and what it sees then.
class RecordingStrategy : public game::ScoreAchievementStrategyBase {
public:
    explicit RecordingStrategy(Log& log) : _log(log) {}
    // Logs the score and does not raise Achieved, so the tests see what the session hands over
    // without any record being stored.
    void OnAchieved(game::PersistentScoreCounter&, std::int64_t score) override {
        _log.push_back("achieved " + std::to_string(score));
    }
    AchievedEvent& Achieved() override { return _achieved; }

private:
    Log& _log;
    AchievedEvent _achieved;
};

class SessionEnd : public ScoresFixture {
protected:
    SessionEnd() {
        world.Scenes().Register(0, "Game", [](engine::World&, engine::Scene&) {});
        world.Scenes().Register(1, "Menu", [this](engine::World&, engine::Scene&) { log.push_back("menu"); });
        Build(creative);
        engine::GameObject& object = world.CreateGameObject("Session");
        // The strategy and the scene loader go on before the session, which refuses to be created
        // without them, as the last test shows.
        object.AddComponent<RecordingStrategy>(log);
        object.AddComponent<game::SceneLoader>(1);
        session = &object.AddComponent<game::Session>();
        ender = &object.AddComponent<game::SessionEnder>();
        session->Ended().Subscribe(
            [this] { log.push_back(session->IsPlaying() ? "ended, playing" : "ended"); });
        // The default preferences are shared by the whole process. Their path is kept so that the
        // destructor can reopen them, and the test writes to a temporary file meanwhile.
        preferences = engine::Preferences::Default().File();
        engine::Preferences::OpenDefault(temp.Path() / "preferences.json");
    }
    ~SessionEnd() override { engine::Preferences::OpenDefault(preferences); }

    TempDirectory temp;
    std::filesystem::path preferences;
    Log log;
    game::Session* session = nullptr;
    game::SessionEnder* ender = nullptr;
};

TEST_F(SessionEnd, EndingReportsTheScoreOnceThenLeavesForTheMenu) {
    Frames(1);
    score->AddScore(1234.0f);
    EXPECT_TRUE(session->IsPlaying());
    session->End();
    // A second End must neither report the score again nor raise the event again.
    session->End();
    EXPECT_EQ(log, (Log{"achieved 1234", "ended"}));
    EXPECT_FALSE(world.Scenes().ActiveScene().Name() == "Menu") << "the switch waits for the frame's end";
    EXPECT_TRUE(world.Scenes().HasPendingLoad());
    Frames(1);
    EXPECT_EQ(log, (Log{"achieved 1234", "ended", "menu"}));
    EXPECT_EQ(world.Scenes().ActiveScene().Name(), "Menu");
}

TEST_F(SessionEnd, TheEnderLeavesWordForTheMenuThatASessionEnded) {
    Frames(1);
    EXPECT_EQ(engine::Preferences::Default().GetInt(game::SessionEnder::kFromWhereKey), 0);
    ender->End();
    EXPECT_EQ(engine::Preferences::Default().GetInt(game::SessionEnder::kFromWhereKey), 1);
    // The ender ends the session itself. "menu" is absent because no frame has run since.
    EXPECT_EQ(log, (Log{"achieved 0", "ended"}));
}

TEST_F(SessionEnd, ASessionNeedsItsStrategyAndLoaderOnItsObject) {
    engine::GameObject& bare = world.CreateGameObject("Bare Session");
    EXPECT_THROW(bare.AddComponent<game::Session>(), std::exception);
}

}  // namespace
