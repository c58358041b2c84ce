#pragma once

#include "Plugins/App/Loader/GameCity.h"
#include "Plugins/App/Loader/GameScene.h"
#include "Plugins/App/Loader/SceneIndices.h"

#include "Engine/Animation/AnimationSubsystem.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Rendering/FrameStats.h"
#include "Engine/UI/UiSystem.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Renderer;
class RenderSubsystem;
}  // namespace engine

namespace game {

struct GameRuntimeOptions {
    bool headless = true;
    std::uint64_t seed = 0;
    std::filesystem::path contentDir{};  // empty: engine::Paths::ContentDir()
    // Where the city's baked navigation meshes are kept between runs; none: baked every time.
    std::optional<std::filesystem::path> navMeshCache{};
    // Walking agents the city's navigation makes room for per agent type (crowded test runs).
    int agentsPerType = GameCity::kAgentsPerType;
    // The scene-ready time counts from here; main passes the moment it started.
    std::chrono::steady_clock::time_point launch = std::chrono::steady_clock::now();
    // The aiming aid held on or off for the run, whatever the player's setting; none: his setting.
    std::optional<bool> autoAim{};
};

struct WindowedRunOptions {
    std::int64_t frames = 0;     // 0: until the window closes
    std::string screenshotPath;  // non-empty: the last frame is written there, at a fixed frame time
    int quality = -1;            // -1: the saved or default quality level
    bool showOverlay = false;
    int width = 1280;  // the window's size in pixels
    int height = 720;
};

// What a run of frames measured.
struct RunFigures {
    engine::FrameStats frames;
    double wallMs = 0.0;
    bool windowed = false;
};

// The game as a player runs it: the content, the world and its subsystems in frame order (input,
// user interface, animation, physics, navigation, and rendering while a renderer is attached),
// the scenes by build index and the frame loop, headless or in a window. The app, the end-to-end
// tests and the benchmarks all run through it, so what they measure is what a player gets.
class GameRuntime {
public:
    static constexpr int kStartUpScene = SceneIndices::kStartUp;
    static constexpr int kMenuScene = SceneIndices::kMenu;
    static constexpr int kGameScene = SceneIndices::kGame;

    explicit GameRuntime(GameRuntimeOptions options = {});
    ~GameRuntime();
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    engine::World& World() { return _world; }
    const engine::World& World() const { return _world; }
    engine::InputSystem& Input() { return _input; }
    engine::UiSystem& Ui() { return _ui; }
    engine::PhysicsWorld& Physics() { return _physics; }
    engine::NavigationSystem& Navigation() { return _navigation; }
    std::uint64_t Seed() const { return _options.seed; }
    const std::filesystem::path& ContentDir() const { return _contentDir; }

    // Scenes by build index, as the world's scene manager loads them; a scene that needs heavy work
    // first gives it as its preparation (on a worker thread for asynchronous loads).
    void RegisterScene(int buildIndex, std::string name, engine::SceneBuilder build,
                       engine::ScenePreparation prepare = {});
    // The playable city, on the loaded content. Its first frame of play marks the scene-ready time.
    void RegisterGameScene(int buildIndex = kGameScene);
    // The start-up scene, which loads the given scene in the background, and the menu.
    void RegisterStartUpScene(int targetIndex);
    void RegisterMenuScene();
    // Between frames only.
    void LoadSceneNow(int buildIndex);
    // The mode the next game scene is played in, by name ("creative" or "timed"); throws
    // engine::ArgumentException for any other.
    void SelectMode(std::string_view name);
    // The mission of the content that each game scene starts on its first frame, by id; throws
    // engine::ArgumentException for an id of no mission. Empty starts none.
    void StartMissionAtLoad(std::string id);

    // The designer data of the game scene, loaded on the first call.
    GameContent& LoadContent();
    // The game scene while it is loaded; throws when it is not.
    const GameScene& Game() const;
    bool HasGame() const { return _game.has_value(); }

    // Draws every frame through the renderer from now on, after the other subsystems.
    void AttachRenderer(engine::Renderer& renderer);
    void DetachRenderer();

    // One frame of the given length, or of the recorded length while a script replays.
    void RunFrame(float deltaSeconds);
    RunFigures RunHeadless(std::int64_t frames);
    // Opens the window and runs until it closes or the frames are done; the world must not be headless.
    RunFigures RunWindowed(const WindowedRunOptions& options);

    // From launch to the end of the game scene's first frame; empty until that frame ran.
    std::optional<double> SceneReadyMs() const { return _sceneReadyMs; }

private:
    GameRuntimeOptions _options;
    std::filesystem::path _contentDir;
    // Outlives the world: its characters point into the content.
    std::optional<GameContent> _content;
    // Before the physics: its first step then has no pairs to filter again.
    struct LayersRegistered {
        LayersRegistered();
    } _layers;
    engine::World _world;
    engine::InputSystem _input;
    engine::UiSystem _ui;
    engine::AnimationSubsystem _animation;
    engine::PhysicsWorld _physics;
    engine::NavigationSystem _navigation;
    std::unique_ptr<engine::RenderSubsystem> _rendering;
    // Made by the game scene's preparation; kept while the scene is built.
    std::unique_ptr<GameCity> _city;
    std::optional<GameScene> _game;
    std::string _missionAtLoad;
    int _gameSceneIndex = -1;
    bool _awaitingFirstPlayFrame = false;
    std::optional<double> _sceneReadyMs;
};

}  // namespace game
