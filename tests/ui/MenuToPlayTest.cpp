/*
 * Runs a whole game runtime without a window through one visit, from start-up to the menu, into
 * play and back. The fixture registers the scenes and loads the start-up one; after that, time
 * moves by frames of fixed length. Taps and keys are pushed into the runtime's input, and results
 * are read from its canvases, scene index and time scale. The test is one long chain, so each
 * stage needs the state left by the stage before it.
 */
#include "ui/UiFind.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Loader/GameRuntime.h"
#include "Plugins/App/Modes/RuntimeGameMode.h"
#include "Plugins/App/MoneyAndScores/SessionScoreCounter.h"
#include "Plugins/App/UI/MenuScreens/MainMenu.h"
#include "Plugins/App/UI/PlayScreens.h"

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

constexpr float kMenuFrame = 1.0f / 60.0f;

// A whole visit as a player at the window makes it, through the same input path as the devices:
// the menu, a tap on free play's button, the loading screen counting, three quick kills, a pause,
// play on, and quitting back to the menu.
class MenuToPlay : public ::testing::Test {
protected:
    // The runtime member is already built when this body runs. Just the start-up scene is loaded
    // here; the menu becomes active in later frames, so the test waits for it first. The rethrow
    // switch is static and outlives the fixture, hence the reset in the destructor.
    MenuToPlay() {
        engine::World::SetRethrowExceptions(true);
        runtime.RegisterStartUpScene(game::GameRuntime::kMenuScene);
        runtime.RegisterMenuScene();
        runtime.RegisterGameScene();
        runtime.LoadSceneNow(game::GameRuntime::kStartUpScene);
    }
    ~MenuToPlay() override {
        engine::World::SetRethrowExceptions(false);
        engine::Physics::ResetLayers();
    }

    int Active() { return runtime.World().Scenes().ActiveScene().BuildIndex(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(kMenuFrame);
    }
    // Gives up after 3000 frames, 50 seconds of game time, so a load that never ends fails an
    // assert in the caller and does not hang. The sleep leaves real time for work outside the
    // frame loop. It returns silently either way, so callers check the condition again.
    template <typename Done>
    void FramesUntil(Done done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            runtime.RunFrame(kMenuFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Null stands for a missing canvas as well as for a missing element of type T.
    template <typename T = engine::UiElement>
    T* Find(const char* canvas, const char* name) {
        engine::Canvas* found = runtime.Ui().FindCanvas(canvas);
        return found ? test::FindUiElement<T>(*found, name) : nullptr;
    }
    // Touches the middle of the element: a rectangle from (0, 0) to (200, 50) is hit at local
    // (100, 25), converted to the screen. Down and up get a frame each, so the press is handled
    // before the release arrives.
    void Tap(const engine::UiElement& element) {
        const glm::vec2 at = element.LocalToScreen((element.Rect().min + element.Rect().max) * 0.5f);
        auto& input = runtime.Input().GetInput();
        input.Push(
            engine::InputEvent{.type = engine::InputEventType::TouchDown, .pointerId = 0, .position = at});
        Frames(1);
        input.Push(
            engine::InputEvent{.type = engine::InputEventType::TouchUp, .pointerId = 0, .position = at});
        Frames(1);
    }
    void Press(engine::KeyCode key) {
        auto& input = runtime.Input().GetInput();
        input.Push(
            engine::InputEvent{.type = engine::InputEventType::KeyDown, .code = static_cast<int>(key)});
        Frames(1);
        input.Push(engine::InputEvent{.type = engine::InputEventType::KeyUp, .code = static_cast<int>(key)});
        Frames(1);
    }

    game::GameRuntime runtime{{.headless = true, .seed = 0, .contentDir = MM_CONTENT_DIR, .autoAim = false}};
};

TEST_F(MenuToPlay, MenuPlayLoadingKillsPauseResumeAndQuit) {
    FramesUntil([&] { return Active() == game::GameRuntime::kMenuScene; });
    ASSERT_EQ(Active(), game::GameRuntime::kMenuScene);
    Frames(3);
    // The tab bar chose its first page a frame after it showed: the modes are there.
    engine::UiElement* play = Find(game::MainMenu::kCanvas, game::MainMenu::kPlayFreeButton);
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->ActiveInHierarchy());
    engine::UiElement* pages = Find(game::MainMenu::kCanvas, "Pages");
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(pages->FindChild("Play")->ActiveSelf());
    EXPECT_FALSE(pages->FindChild("Shop")->ActiveSelf());

    Tap(*play);
    engine::Canvas* loading = runtime.Ui().FindCanvas(game::MainMenu::kLoadingCanvas);
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->ActiveSelf()) << "the overlay is up as soon as the load starts";
    auto* progress = Find<engine::Text>(game::MainMenu::kLoadingCanvas, game::MainMenu::kProgressText);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->GetText().rfind("Loading: ", 0), 0u) << progress->GetText();
    EXPECT_EQ(progress->GetText().back(), '%');

    FramesUntil([&] { return runtime.HasGame(); });
    ASSERT_TRUE(runtime.HasGame());
    EXPECT_EQ(game::RuntimeGameMode::Selected(), &runtime.LoadContent().modes.creative);
    // Over the city for its first 30 frames and one more second, then gone.
    int framesCovered = 0;
    // The canvas is looked up again before each read of progress, since that text belongs to the
    // overlay. The cap of 400 turns an overlay that stays into a failure of the upper bound below.
    while (runtime.Ui().FindCanvas(game::MainMenu::kLoadingCanvas) != nullptr && framesCovered < 400) {
        EXPECT_EQ(progress->GetText(), "Please wait...");
        Frames(1);
        ++framesCovered;
    }
    // 30 frames plus 60 at a sixtieth of a second make 90, so 88 to 92 pass.
    EXPECT_GE(framesCovered, 30 + 60 - 2);
    EXPECT_LE(framesCovered, 30 + 60 + 2);

    const game::GameScene& scene = runtime.Game();
    // Six frames are 0.1 seconds, so the three hits fall within 0.2 seconds and count as one
    // multi-kill.
    for (int i = 0; i < 3; ++i) {
        scene.targets[static_cast<std::size_t>(i)]->Hit(
            game::DangerArgs(1.0e6f, game::DamageType::Gun, {0, 0, 1}, scene.player));
        Frames(6);
    }
    auto* caption = Find<engine::Text>(game::PlayScreens::kViewsCanvas, game::PlayScreens::kKillCaption);
    auto* payout = Find<engine::Text>(game::PlayScreens::kViewsCanvas, game::PlayScreens::kMultikillPayout);
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(payout, nullptr);
    EXPECT_EQ(caption->GetText(), "Triple kill!");
    EXPECT_TRUE(payout->Enabled());
    EXPECT_EQ(payout->GetText().front(), '+');
    EXPECT_GT(std::stoll(payout->GetText().substr(1)), 0);

    engine::Canvas* pause = runtime.Ui().FindCanvas(game::PlayScreens::kPauseCanvas);
    ASSERT_NE(pause, nullptr);
    Press(engine::KeyCode::Escape);
    EXPECT_TRUE(pause->ActiveSelf());
    EXPECT_EQ(runtime.World().GetTime().TimeScale(), 0.0f);
    const std::int64_t scoreWhilePaused = scene.session.score->CurrentScore();
    // A full second of frames at time scale zero must add nothing to the score. Frames and input
    // still run, which lets the tap on Resume work.
    Frames(60);
    EXPECT_EQ(scene.session.score->CurrentScore(), scoreWhilePaused) << "the multi-kill waits with the game";
    Tap(*Find(game::PlayScreens::kPauseCanvas, game::PlayScreens::kResumeButton));
    EXPECT_FALSE(pause->ActiveSelf());
    Frames(40);
    EXPECT_GT(scene.session.score->CurrentScore(), scoreWhilePaused) << "and pays once play goes on";

    Press(engine::KeyCode::Escape);
    // Quitting starts from the paused state, so the time scale check below shows that the pause is
    // not carried into the menu.
    Tap(*Find(game::PlayScreens::kPauseCanvas, game::PlayScreens::kQuitButton));
    Frames(2);
    EXPECT_EQ(Active(), game::GameRuntime::kMenuScene);
    EXPECT_FALSE(runtime.HasGame());
    EXPECT_EQ(runtime.World().GetTime().TimeScale(), 1.0f);
    EXPECT_NE(Find(game::MainMenu::kCanvas, game::MainMenu::kPlayTimedButton), nullptr) << "the menu is back";
}

}  // namespace
