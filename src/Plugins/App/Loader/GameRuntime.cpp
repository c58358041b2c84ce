/*
 * Owns one world with its subsystems and drives it frame by frame, headless or in a window. Scenes
 * are registered as callbacks: for the game scene the preparation makes the city, the build turns
 * it into _game, and loading another scene clears _game again. Both run loops go through RunFrame,
 * which picks the frame length and takes the scene-ready time. The content is loaded once, on
 * first need, and the callbacks hold references into it.
 */
#include "Plugins/App/Loader/GameRuntime.h"

#include "Plugins/App/City/CityNavigation.h"
#include "Plugins/App/Loader/LoaderScenes.h"
#include "Plugins/App/Modes/RuntimeGameMode.h"
#include "Plugins/App/MoneyAndScores/MoneyStorageBase.h"
#include "Plugins/App/MoneyAndScores/SessionScoreCounter.h"
#include "Plugins/App/Shared/GameLayers.h"
#include "Plugins/App/Upgrades/ShopOverlayView.h"
#include "Plugins/App/Vehicles/ReleaseSeats.h"
#include "Plugins/App/Weapons/Settings/AutoAimSettings.h"
#include "Plugins/FSA/EditorUtils/FsaOverlayView.h"
#include "Scripts/Missions/Content/MissionContent.h"
#include "Scripts/Missions/Debug/DebugMissionStarter.h"
#include "Scripts/Missions/Debug/MissionOverlayView.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/HeadlessDriver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Input/SdlInput.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Platform/MouseCapture.h"
#include "Engine/Platform/Window.h"
#include "Engine/Platform/WindowedLoop.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DebugOverlay.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/RenderSubsystem.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/SceneTreeView.h"
#include "Engine/Util/Paths.h"

#include <vector>

namespace game {

namespace {

// Fractions are kept: 1500 microseconds give 1.5. The steady clock does not jump when the system
// time is changed.
double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A replayed script reaches the overlay as a player's hands would: F1 shows and hides it, and the
// mouse works its buttons.
void ReplayIntoOverlay(const engine::Input& input, engine::DebugOverlay& overlay) {
    if (input.GetKeyDown(engine::KeyCode::F1)) overlay.SetVisible(!overlay.Visible());
    overlay.SetScriptedPointer(input.MousePosition(), input.GetMouseButton(engine::MouseButton::Left));
}

// Object and body counts, the session score and the wallet, the scene tree and the selected object's state
// machines.
void AddOverlaySections(engine::DebugOverlay& overlay, engine::World& world,
                        engine::Handle<engine::GameObject>& selected,
                        std::vector<engine::Rigidbody*>& bodies) {
    // These callbacks hold references to the world, the selection and the body list, so all three
    // must still exist whenever the overlay draws. The list is the caller's, used again at each
    // reading.
    overlay.AddCounter("Objects", [&world] { return static_cast<long long>(world.ObjectCount()); });
    overlay.AddCounter("Bodies", [&world, &bodies] {
        world.FindObjectsOfType(bodies);
        return static_cast<long long>(bodies.size());
    });
    // Looked up each time: the counters go with the game scene.
    overlay.AddCounter("Score", [&world] {
        // A scene without a score counter shows 0.
        const auto* score = world.FindObjectOfType<SessionScoreCounter>();
        return static_cast<long long>(score != nullptr ? score->CurrentScore() : 0);
    });
    overlay.AddCounter("Money", [&world] {
        const auto* wallet = world.FindObjectOfType<MoneyStorageBase>();
        return static_cast<long long>(wallet != nullptr ? wallet->Money() : 0);
    });
    overlay.AddSection("Shop", [&world] { DrawShop(world); });
    overlay.AddSection("Missions", [&world] { DrawMissions(world); });
    // The tree and the state machine section share one selection: what is picked here is what the
    // next section looks up when it draws.
    overlay.AddSection("Scene", [&world, &selected] { engine::DrawSceneTree(world, selected); });
    overlay.AddSection("State machines", [&selected] { DrawStateMachines(selected.Get()); });
}

}  // namespace

// Being a member's constructor, this runs before _world and _physics are made; a call in the body
// of GameRuntime's constructor would come after both.
GameRuntime::LayersRegistered::LayersRegistered() {
    RegisterGameLayers();
}

GameRuntime::GameRuntime(GameRuntimeOptions options)
    : _options(options),
      _contentDir(options.contentDir.empty() ? engine::Paths::ContentDir() : options.contentDir),
      _world(engine::WorldOptions{.headless = options.headless, .seed = options.seed}),
      _input(_world),
      _ui(_world),
      _animation(_world),
      _physics(_world),
      _navigation(_world, CityNavAreas()) {
    // This tests whether the option holds a value, not the value itself: a held false also fixes
    // the aid, switched off.
    if (options.autoAim) AutoAimSettings::Fix(options.autoAim);
    // People far from this world's camera, or out of its view, animate less.
    _animation.SetViewpoint([this]() -> std::optional<engine::CameraView> {
        // The main camera is not tied to one world. With two runtimes alive it may stand in the
        // other's, and then this one has no viewpoint.
        const engine::Camera* camera = engine::Camera::Main();
        if (camera == nullptr || &camera->GetWorld() != &_world) return std::nullopt;
        return camera->View();
    });
    // Its objects are gone once another scene took its place.
    _world.Scenes().SceneLoaded.Subscribe([this](engine::Scene& scene) {
        // With the game scene at index 2, say, loading index 0 clears _game and loading index 2
        // leaves it alone.
        if (scene.BuildIndex() != _gameSceneIndex) _game.reset();
    });
    _world.Scenes().SceneUnloading.Subscribe([this](engine::Scene& scene) { ReleaseSeats(_world, &scene); });
}

// The world outlives the subsystems here: seats are let go while the physics is still there.
GameRuntime::~GameRuntime() {
    // Lifted only if this runtime was given the option, so one without it leaves a setting fixed
    // elsewhere as it is.
    if (_options.autoAim) AutoAimSettings::Fix(std::nullopt);
    // An exception leaving a destructor ends the program, so a failure here is logged instead.
    try {
        ReleaseSeats(_world);
    } catch (const std::exception& error) {
        engine::log::Error("GameRuntime", "letting go of the seats at the end failed: {}", error.what());
    }
}

void GameRuntime::RegisterScene(int buildIndex, std::string name, engine::SceneBuilder build,
                                engine::ScenePreparation prepare) {
    _world.Scenes().Register(buildIndex, std::move(name), std::move(build), std::move(prepare));
}

void GameRuntime::RegisterGameScene(int buildIndex) {
    // Loaded at registration, so bad content fails here and not in the middle of a scene load. The
    // callbacks may keep the reference because LoadContent fills _content once and does not
    // replace it.
    GameContent& content = LoadContent();
    _gameSceneIndex = buildIndex;
    // The preparation generates the city and starts its bake, which the build overlaps.
    RegisterScene(
        buildIndex, "Game",
        [this, &content](engine::World& world, engine::Scene&) {
            // Relies on the preparation below having run: _city is made there.
            _game = GameScene::Build(world, content, *_city);
            // Read when the scene is built, not when it is registered, so StartMissionAtLoad may
            // come after RegisterGameScene. The id is kept, and a later load starts the mission
            // again.
            if (!_missionAtLoad.empty()) _game->missions->StartOnFirstFrame(_missionAtLoad);
            _awaitingFirstPlayFrame = true;
        },
        [this] {
            // A GameCity can be put into a scene once only, so each load makes a fresh one in
            // place of the last.
            _city = std::make_unique<GameCity>(_contentDir, _physics, _options.navMeshCache,
                                               _options.agentsPerType);
        });
}

void GameRuntime::RegisterStartUpScene(int targetIndex) {
    RegisterScene(kStartUpScene, "Start-up", [targetIndex](engine::World& world, engine::Scene&) {
        BuildStartUpScene(world, targetIndex);
    });
}

void GameRuntime::RegisterMenuScene() {
    GameContent& content = LoadContent();
    RegisterScene(kMenuScene, "Menu",
                  [&content](engine::World& world, engine::Scene&) { BuildMenuScene(world, content.modes); });
}

void GameRuntime::LoadSceneNow(int buildIndex) {
    _world.Scenes().LoadSceneNow(buildIndex);
}

void GameRuntime::StartMissionAtLoad(std::string id) {
    // An empty id passes without loading the content and clears the choice. An unknown one throws
    // before the member changes, so the earlier choice stands.
    if (!id.empty() && LoadContent().missions->Find(id) == nullptr)
        throw engine::ArgumentException("No mission '" + id + "'.", "id");
    _missionAtLoad = std::move(id);
}

void GameRuntime::SelectMode(std::string_view name) {
    const GameMode* mode = LoadContent().modes.Find(name);
    if (mode == nullptr) throw engine::ArgumentException("No game mode '" + std::string(name) + "'.", "name");
    // GameScene::Build demands a selected mode before it does anything else, so one must be chosen
    // by the time the game scene is built.
    RuntimeGameMode::Select(mode);
}

GameContent& GameRuntime::LoadContent() {
    // If the content's constructor throws, the optional stays empty and the next call tries again.
    if (!_content) _content.emplace(_contentDir);
    return *_content;
}

// Do not keep the reference across scene loads: another scene resets _game, and a reload of the
// game scene assigns a new value.
const GameScene& GameRuntime::Game() const {
    if (!_game) throw engine::InvalidOperationException("The game scene was not built.");
    return *_game;
}

void GameRuntime::AttachRenderer(engine::Renderer& renderer) {
    if (_options.headless) throw engine::InvalidOperationException("A headless world draws nothing.");
    _rendering = std::make_unique<engine::RenderSubsystem>(_world, renderer);
}

void GameRuntime::DetachRenderer() {
    _rendering.reset();
}

// While a script replays, the caller's length is only the fallback for a frame without a recorded
// one: called with 0.016 on a frame recorded at 0.033, the world advances by 0.033.
void GameRuntime::RunFrame(float deltaSeconds) {
    // A replayed frame lasts as long as it did when recorded.
    _world.RunFrame(_input.IsReplaying() ? _input.PrepareFrame().value_or(deltaSeconds) : deltaSeconds);
    // The game scene's build sets the flag, so the time is taken after the first frame that ends
    // with it set.
    if (_awaitingFirstPlayFrame) {
        _awaitingFirstPlayFrame = false;
        // A later load of the game scene keeps the first figure, since its own time from launch
        // would include play.
        if (!_sceneReadyMs) _sceneReadyMs = MillisecondsSince(_options.launch);
    }
}

// Frames run back to back with the same simulated length, while the figures hold real time. A quit
// request ends the loop before the next frame, so fewer frames than asked for may be recorded; a
// count of zero runs none.
RunFigures GameRuntime::RunHeadless(std::int64_t frames) {
    RunFigures figures;
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < frames && !_world.QuitRequested(); ++i) {
        const auto frameStart = std::chrono::steady_clock::now();
        RunFrame(engine::HeadlessDriver::kDefaultFrameDelta);
        figures.frames.Record(MillisecondsSince(frameStart), 0);
    }
    figures.wallMs = MillisecondsSince(start);
    return figures;
}

RunFigures GameRuntime::RunWindowed(const WindowedRunOptions& options) {
    if (_options.headless) throw engine::InvalidOperationException("A headless world opens no window.");
    // Taken before the window opens, so wallMs includes setting up the window and renderer as well
    // as the frames.
    const auto start = std::chrono::steady_clock::now();
    engine::Window window(engine::WindowOptions{.width = options.width, .height = options.height});
    engine::Renderer renderer(window);
    if (options.quality >= 0) engine::QualitySettings::Set(options.quality);
    engine::DebugOverlay overlay(window);
    engine::Handle<engine::GameObject> selected;
    std::vector<engine::Rigidbody*> bodies;
    AddOverlaySections(overlay, _world, selected, bodies);
    overlay.SetVisible(options.showOverlay);
    engine::SdlInput devices(_input.GetInput());
    devices.SetScreenSize(window.Width(), window.Height());
    window.AddEventHook([&](const SDL_Event& event) {
        // Live devices must not mix with a replay's recorded input, and a click meant for the
        // overlay must not act in the game as well.
        if (!_input.IsReplaying() && !overlay.WantsInput()) devices.Handle(event);
    });
    // A player at the mouse turns the camera with it alone; a replay has no player to hold it for.
    engine::MouseCapture capture(window, !_input.IsReplaying());
    _ui.SetScreenSize({float(window.Width()), float(window.Height())});
    renderer.AddOverlayHook([this](engine::Batch2D& screen) { _ui.AppendDrawList(screen); });
    AttachRenderer(renderer);

    engine::WindowedLoopOptions loop;
    loop.frames = options.frames;
    loop.screenshotPath = options.screenshotPath;
    // A fixed step makes the pictured moment depend on the frame count and not on the machine's
    // speed.
    loop.fixedDelta = options.screenshotPath.empty() ? 0.0f : engine::HeadlessDriver::kDefaultFrameDelta;
    RunFigures figures{.frames = engine::WindowedLoop(window, renderer, &overlay)
                                     .Run(
                                         [this, &capture, &overlay, &window](float dt) {
                                             // Only a time scale of exactly 0 counts as paused;
                                             // slow motion at 0.5 keeps the mouse captured. As
                                             // this comes before the frame, a pause made during
                                             // one takes effect at the next.
                                             capture.SetPaused(_world.GetTime().TimeScale() == 0.0f);
                                             RunFrame(dt);
                                             // Follows RunFrame, which has brought in this frame's
                                             // recorded input by then.
                                             if (_input.IsReplaying())
                                                 ReplayIntoOverlay(_input.GetInput(), overlay);
                                             // The window's loop does not look at the world, so
                                             // the request is passed on; RunHeadless checks it
                                             // itself.
                                             if (_world.QuitRequested()) window.RequestQuit();
                                         },
                                         loop),
                       .windowed = true};
    // The renderer is a local of this function, while _rendering is a member and would otherwise
    // outlive it.
    DetachRenderer();
    figures.wallMs = MillisecondsSince(start);
    return figures;
}

}  // namespace game
