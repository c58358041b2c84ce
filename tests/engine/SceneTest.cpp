/*
 * Drives scene loading through a real World and reads the outcome from a shared journal of
 * lifecycle hooks. The fixture registers two small scenes, and tests load them at once, at the end
 * of a frame or in the background, running frames by hand so that each switch falls at a known
 * point. Background loads use a worker thread, so those tests poll with a time limit.
 */
#include "Recorder.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/Core/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

using enginetest::Recorder;
using enginetest::RethrowScope;
using testing::ElementsAre;

namespace {

// Registers Menu as scene 0 and Game as scene 1, each a root with one child, both recording.
// Members are destroyed in reverse order, so the world goes before the journal that its recorders
// hold by reference, and rethrowing is restored last.
class Scenes : public testing::Test {
protected:
    RethrowScope rethrow{true};
    std::vector<std::string> journal;
    engine::World world;

    void SetUp() override {
        for (int index : {0, 1}) {
            const std::string name = index == 0 ? "Menu" : "Game";
            // The builder runs when the scene is loaded, long after this loop, so it keeps its own
            // copy of the name.
            world.Scenes().Register(index, name, [this, name](engine::World& w, engine::Scene&) {
                auto& root = w.CreateGameObject(name);
                root.AddComponent<Recorder>(journal);
                w.CreateGameObject(name + "Child", &root.GetTransform()).AddComponent<Recorder>(journal);
            });
        }
    }

    // Frames until the worker thread has done its part (bounded by the wall clock).
    template <class Done>
    void RunUntil(Done done) {
        // Running out of time also just returns, so callers must check the condition themselves
        // afterwards.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            world.RunFrame(0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(Scenes, SwitchHappensAtTheEndOfTheFrameOldSceneGoesFirst) {
    world.Scenes().LoadSceneNow(0);
    EXPECT_EQ(world.Scenes().ActiveScene().Name(), "Menu");
    // Lets the Menu objects get their Start out of the way, so that the journal below holds just
    // the frame of the switch.
    world.RunFrame(0.01f);
    journal.clear();

    world.Scenes().LoadScene(1);
    EXPECT_EQ(world.Scenes().ActiveScene().BuildIndex(), 0);
    world.RunFrame(0.01f);
    // The old scene finishes its frame, then all its objects are disabled before the first is
    // destroyed. Each new object wakes and is enabled as soon as its component is added; there is
    // no Game.Start yet because the frame is over.
    EXPECT_THAT(journal,
                ElementsAre("Menu.Update", "MenuChild.Update", "Menu.LateUpdate", "MenuChild.LateUpdate",
                            "Menu.OnDisable", "MenuChild.OnDisable", "Menu.OnDestroy", "MenuChild.OnDestroy",
                            "Game.Awake", "Game.OnEnable", "GameChild.Awake", "GameChild.OnEnable"));
    EXPECT_EQ(world.Scenes().ActiveScene().BuildIndex(), 1);
    EXPECT_EQ(world.ObjectCount(), 2u);
}

TEST_F(Scenes, SurvivorsAreKeptAcrossLoads) {
    world.Scenes().LoadSceneNow(0);
    auto& keeper = world.CreateGameObject("Keeper");
    auto& keeperChild = world.CreateGameObject("KeeperChild", &keeper.GetTransform());
    engine::Handle<engine::GameObject> handle(&keeperChild);
    world.Scenes().DontDestroyOnLoad(keeperChild);  // takes its whole hierarchy along
    world.Scenes().LoadScene(1);
    world.RunFrame(0.01f);
    EXPECT_TRUE(handle.IsAlive());
    EXPECT_EQ(keeper.GetScene().Name(), "DontDestroyOnLoad");
    std::vector<engine::GameObject*> roots;
    world.Scenes().ActiveScene().GetRootGameObjects(roots);
    // Keeper is a root as well, but it has moved to a scene of its own and is not listed here.
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->Name(), "Game");
}

TEST_F(Scenes, LoadedEventAndSubsystemsHearAboutSwitches) {
    struct Listener : engine::ISubsystem {
        std::vector<std::string> heard;
        void OnSceneLoaded(engine::Scene& s) override { heard.push_back("loaded " + s.Name()); }
        void OnSceneUnloaded(engine::Scene& s) override { heard.push_back("unloaded " + s.Name()); }
    } listener;
    world.AddSubsystem(listener);
    int raised = 0;
    // Counts loads of index 1 alone, so loading Menu and then Game must leave it at 1.
    world.Scenes().SceneLoaded.Subscribe([&](engine::Scene& s) { raised += s.BuildIndex() == 1; });
    world.Scenes().LoadSceneNow(0);
    world.Scenes().LoadSceneNow(1);
    // A new world already has an active scene named Start, which is the first to be unloaded.
    EXPECT_THAT(listener.heard, ElementsAre("unloaded Start", "loaded Menu", "unloaded Menu", "loaded Game"));
    EXPECT_EQ(raised, 1);
    // The world belongs to the fixture and outlives this local listener, so the listener has to be
    // taken out before the test returns.
    world.RemoveSubsystem(listener);
}

TEST_F(Scenes, UnknownIndexAndSwitchInsideAFrameAreRefused) {
    EXPECT_THROW(world.Scenes().LoadScene(7), engine::ArgumentOutOfRangeException);
    struct Eager : engine::Behaviour {
        void Update() override { GetWorld().Scenes().LoadSceneNow(1); }
    };
    world.CreateGameObject("Eager").AddComponent<Eager>();
    // The exception comes from inside Update; it reaches the test because the fixture turns
    // rethrowing on.
    EXPECT_THROW(world.RunFrame(0.01f), engine::InvalidOperationException);
}

}  // namespace

namespace {

TEST_F(Scenes, AsyncLoadPreparesInTheBackgroundAndWaitsForActivation) {
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::atomic<bool> preparedOffMainThread{false};
    const auto mainThread = std::this_thread::get_id();
    // The last argument is the preparation step, which runs on the worker. Blocking it on the gate
    // lets the test look at the operation while it is certainly unfinished.
    world.Scenes().Register(
        2, "City", [](engine::World& w, engine::Scene&) { w.CreateGameObject("Street"); },
        [&] {
            opened.wait();
            preparedOffMainThread = std::this_thread::get_id() != mainThread;
        });
    world.Scenes().LoadSceneNow(0);
    auto operation = world.Scenes().LoadSceneAsync(2);
    operation->SetAllowSceneActivation(false);
    int completed = 0;
    // Adds 1 only if the operation already reports done inside the callback, so the final count
    // covers both that and being raised once.
    operation->Completed.Subscribe([&](engine::AsyncOperation& done) { completed += done.IsDone(); });
    // A second background load is refused while the first is pending.
    EXPECT_THROW(world.Scenes().LoadSceneAsync(1), engine::InvalidOperationException);

    world.RunFrame(0.01f);
    EXPECT_EQ(operation->Progress(), 0.0f);
    gate.set_value();
    RunUntil([&] { return operation->Progress() >= 0.9f; });
    // One more frame after preparation has finished gives the switch a chance to happen, which the
    // flag must prevent.
    world.RunFrame(0.01f);
    EXPECT_EQ(operation->Progress(), 0.9f);  // held back
    EXPECT_EQ(world.Scenes().ActiveScene().Name(), "Menu");
    EXPECT_TRUE(preparedOffMainThread);

    operation->SetAllowSceneActivation(true);
    world.RunFrame(0.01f);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(world.Scenes().ActiveScene().Name(), "City");
    EXPECT_EQ(completed, 1);
}

TEST_F(Scenes, FailedPreparationIsLoggedAndKeepsTheScene) {
    // Overrides the fixture's rethrowing for this test, so the failure goes to the log instead of
    // out of RunFrame.
    RethrowScope quiet(false);
    enginetest::ErrorLog errors;
    world.Scenes().Register(
        2, "City", [](engine::World&, engine::Scene&) {},
        [] { throw std::runtime_error("city data is broken"); });
    world.Scenes().LoadSceneNow(0);
    auto operation = world.Scenes().LoadSceneAsync(2);
    RunUntil([&] { return operation->Failed(); });
    EXPECT_TRUE(operation->Failed());
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(world.Scenes().ActiveScene().Name(), "Menu");
    EXPECT_THAT(errors.lines, ElementsAre("SceneManager: city data is broken"));
}

}  // namespace
