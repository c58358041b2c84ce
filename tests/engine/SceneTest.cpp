#include "Recorder.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/Core/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using enginetest::Recorder;
using enginetest::RethrowScope;
using testing::ElementsAre;

namespace {

class Scenes : public testing::Test {
protected:
    RethrowScope rethrow{true};
    std::vector<std::string> journal;
    engine::World world;

    void SetUp() override {
        for (int index : {0, 1}) {
            const std::string name = index == 0 ? "Menu" : "Game";
            world.Scenes().Register(index, name, [this, name](engine::World& w, engine::Scene&) {
                auto& root = w.CreateGameObject(name);
                root.AddComponent<Recorder>(journal);
                w.CreateGameObject(name + "Child", &root.GetTransform()).AddComponent<Recorder>(journal);
            });
        }
    }
};

TEST_F(Scenes, SwitchHappensAtTheEndOfTheFrameOldSceneGoesFirst) {
    world.Scenes().LoadSceneNow(0);
    EXPECT_EQ(world.Scenes().ActiveScene().Name(), "Menu");
    world.RunFrame(0.01f);
    journal.clear();

    world.Scenes().LoadScene(1);
    EXPECT_EQ(world.Scenes().ActiveScene().BuildIndex(), 0);
    world.RunFrame(0.01f);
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
    world.Scenes().SceneLoaded.Subscribe([&](engine::Scene& s) { raised += s.BuildIndex() == 1; });
    world.Scenes().LoadSceneNow(0);
    world.Scenes().LoadSceneNow(1);
    EXPECT_THAT(listener.heard, ElementsAre("unloaded Start", "loaded Menu", "unloaded Menu", "loaded Game"));
    EXPECT_EQ(raised, 1);
    world.RemoveSubsystem(listener);
}

TEST_F(Scenes, UnknownIndexAndSwitchInsideAFrameAreRefused) {
    EXPECT_THROW(world.Scenes().LoadScene(7), engine::ArgumentOutOfRangeException);
    struct Eager : engine::Behaviour {
        void Update() override { GetWorld().Scenes().LoadSceneNow(1); }
    };
    world.CreateGameObject("Eager").AddComponent<Eager>();
    EXPECT_THROW(world.RunFrame(0.01f), engine::InvalidOperationException);
}

}  // namespace
