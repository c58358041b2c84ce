#include "Engine/Animation/AnimationSubsystem.h"
#include "Engine/Core/HeadlessDriver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputScript.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/SdlInput.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Platform/Window.h"
#include "Engine/Platform/WindowedLoop.h"
#include "Engine/Rendering/DebugOverlay.h"
#include "Engine/Rendering/FrameStats.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/RenderSubsystem.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/SceneTreeView.h"
#include "Engine/UI/UiSystem.h"
#include "Engine/Util/Paths.h"
#include "Plugins/App/Characters/Visuals/VisualsShowcase.h"
#include "Plugins/App/City/Generation/CityDescription.h"
#include "Plugins/App/City/Generation/CityGenerator.h"
#include "Plugins/App/City/Generation/CityParametersLoader.h"
#include "Plugins/App/City/Visuals/CityScene.h"
#include "Plugins/App/Loader/GameScene.h"
#include "Plugins/App/Loader/GameSummary.h"
#include "Plugins/App/Vehicles/Visuals/CarShowcase.h"
#include "Plugins/FSA/EditorUtils/FsaOverlayView.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {
constexpr int kGameScene = 0;
}

int main(int argc, char** argv) {
    CLI::App app{"Metro Mayhem: run, fight, shoot and drive through a living city."};
    bool headless = false;
    std::int64_t frames = 600;
    std::uint64_t seed = 0;
    std::string dataDir;
    std::string configDir;
    std::string contentDir;
    std::string inputScript;
    std::string recordScript;
    bool describeCity = false;
    app.add_flag("--headless", headless, "Run without a window and print a summary line");
    std::string screenshot;
    auto* framesOption =
        app.add_option("--frames", frames, "Frames to run (windowed: until the window closes)")
            ->check(CLI::NonNegativeNumber);
    int quality = -1;
    app.add_option("--quality", quality, "Quality level to render at: 0 Low (no shadows), 1 Medium, 2 High")
        ->check(CLI::Range(0, 2));
    bool showOverlay = false;
    app.add_flag("--debug-overlay", showOverlay, "Windowed: start with the F1 debug overlay shown");
    app.add_option("--screenshot", screenshot, "Windowed: write the last frame to this PNG file, then exit");
    app.add_option("--seed", seed, "Seed of the game's random source");
    app.add_option("--data-dir", dataDir, "Where saves are kept (default: $XDG_DATA_HOME/metro-mayhem)");
    app.add_option("--config-dir", configDir,
                   "Where preferences are kept (default: $XDG_CONFIG_HOME/metro-mayhem)");
    app.add_option("--content-dir", contentDir,
                   "Designer data to load instead of the built-in content folder");
    app.add_option("--input", inputScript,
                   "Play this input script instead of the devices (docs/input-script.md)");
    app.add_option("--record", recordScript, "Record this run's input as a script");
    app.add_flag("--describe-city", describeCity, "Print a summary of the city the content generates");
    bool showcase = false;
    app.add_flag("--showcase", showcase, "Show the people and car bodies in their poses instead of the city");
    bool carShowcase = false;
    app.add_flag("--car-showcase", carShowcase,
                 "Show people getting into cars and a hijack instead of the city");
    CLI11_PARSE(app, argc, argv);
    engine::Paths::SetDataDir(dataDir);
    engine::Paths::SetConfigDir(configDir);
    engine::Paths::SetContentDir(contentDir);

    if (describeCity) {
        const auto parameters = game::LoadCityParameters(engine::Paths::ContentDir() / "city.json");
        std::cout << game::DescribeCity(game::GenerateCity(parameters)) << std::endl;
    }

    // A replay runs with the recorded seed unless told otherwise.
    std::optional<engine::InputScript> replay;
    if (!inputScript.empty()) {
        try {
            replay = engine::LoadInputScript(inputScript);
        } catch (const engine::ArgumentException& error) {
            std::cerr << error.what() << std::endl;
            return 2;
        }
        if (replay->seed && app.count("--seed") == 0) seed = *replay->seed;
    }

    // Outlives the world: its characters point into the content.
    std::optional<game::GameContent> content;
    if (!showcase) content.emplace(engine::Paths::ContentDir());
    engine::WorldOptions options;
    options.headless = headless;
    options.seed = seed;
    engine::World world(options);
    engine::InputSystem input(world);
    engine::UiSystem ui(world);
    engine::AnimationSubsystem animation(world);
    world.AddSubsystem(animation);
    if (replay) input.Replay(std::move(*replay));
    if (!recordScript.empty()) input.Record(recordScript, seed);
    engine::PhysicsWorld physics(world);
    game::GameScene scene;
    game::CarShowcase cars;
    world.Scenes().Register(kGameScene, "Game", [&](engine::World& w, engine::Scene&) {
        if (showcase) return game::BuildVisualsShowcase(w, engine::Paths::ContentDir());
        if (carShowcase) return cars.Build(w, engine::Paths::ContentDir());
        scene = game::GameScene::Build(w, *content);
    });
    world.Scenes().LoadSceneNow(kGameScene);

    std::optional<engine::FrameStats> windowed;
    std::optional<engine::FrameStats> headlessStats;
    const auto start = std::chrono::steady_clock::now();
    if (headless) {
        engine::HeadlessDriver driver(world);
        engine::FrameStats stats(static_cast<std::size_t>(frames));
        for (std::int64_t i = 0; i < frames; ++i) {
            const auto frameStart = std::chrono::steady_clock::now();
            // A replayed frame lasts as long as it did when recorded.
            world.RunFrame(input.IsReplaying() ? input.PrepareFrame().value_or(driver.FrameDelta())
                                               : driver.FrameDelta());
            const std::chrono::duration<double, std::milli> spent =
                std::chrono::steady_clock::now() - frameStart;
            stats.Record(spent.count(), 0);
        }
        headlessStats = stats;
    } else {
        engine::Window window(engine::WindowOptions{});
        engine::Renderer renderer(window);
        if (quality >= 0) engine::QualitySettings::Set(quality);
        engine::DebugOverlay overlay(window);
        overlay.AddCounter("Objects", [&world] { return static_cast<long long>(world.ObjectCount()); });
        std::vector<engine::Rigidbody*> bodies;
        overlay.AddCounter("Bodies", [&world, &bodies] {
            world.FindObjectsOfType(bodies);
            return static_cast<long long>(bodies.size());
        });
        engine::Handle<engine::GameObject> selected;
        overlay.AddSection("Scene", [&world, &selected] { engine::DrawSceneTree(world, selected); });
        overlay.AddSection("State machines", [&selected] { game::DrawStateMachines(selected.Get()); });
        overlay.SetVisible(showOverlay);
        engine::SdlInput devices(input.GetInput());
        devices.SetScreenSize(window.Width(), window.Height());
        window.AddEventHook([&](const SDL_Event& event) {
            if (!input.IsReplaying() && !overlay.WantsInput()) devices.Handle(event);
        });
        ui.SetScreenSize({float(window.Width()), float(window.Height())});
        renderer.AddOverlayHook([&](engine::Batch2D& screen) { ui.AppendDrawList(screen); });
        engine::RenderSubsystem rendering(world, renderer);
        world.AddSubsystem(rendering);
        engine::WindowedLoopOptions loop;
        loop.frames = framesOption->count() > 0 || !screenshot.empty() ? int(frames) : 0;
        loop.screenshotPath = screenshot;
        loop.fixedDelta = screenshot.empty() ? 0.0f : engine::HeadlessDriver::kDefaultFrameDelta;
        const engine::FrameStats stats =
            engine::WindowedLoop(window, renderer, &overlay)
                .Run(
                    [&](float dt) {
                        world.RunFrame(input.IsReplaying() ? input.PrepareFrame().value_or(dt) : dt);
                    },
                    loop);
        world.RemoveSubsystem(rendering);
        windowed = stats;
    }
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;

    nlohmann::ordered_json summary;
    summary["frames"] = world.GetTime().FrameCount();
    summary["game_time"] = world.GetTime().TimeSinceStart();
    summary["wall_time_ms"] = wall.count();
    summary["seed"] = seed;
    if (windowed) {
        summary["median_ms"] = windowed->MedianMs();
        summary["p99_ms"] = windowed->P99Ms();
        summary["draw_calls"] = windowed->MedianDrawCalls();
        summary["draw_calls_max"] = windowed->MaxDrawCalls();
    }
    if (headlessStats) {
        summary["median_ms"] = headlessStats->MedianMs();
        summary["p99_ms"] = headlessStats->P99Ms();
    }
    if (scene.player) summary["player"] = nlohmann::ordered_json::parse(game::DescribePlayer(scene));
    std::cout << summary.dump() << std::endl;
    return 0;
}
