#include "Engine/Core/HeadlessDriver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputScript.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/UI/UiSystem.h"
#include "Engine/Util/Paths.h"
#include "Plugins/App/City/Generation/CityDescription.h"
#include "Plugins/App/City/Generation/CityGenerator.h"
#include "Plugins/App/City/Generation/CityParametersLoader.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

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
    app.add_option("--frames", frames, "Frames to run when headless")->check(CLI::NonNegativeNumber);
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
    CLI11_PARSE(app, argc, argv);
    engine::Paths::SetDataDir(dataDir);
    engine::Paths::SetConfigDir(configDir);
    engine::Paths::SetContentDir(contentDir);

    if (describeCity) {
        const auto parameters = game::LoadCityParameters(engine::Paths::ContentDir() / "city.json");
        std::cout << game::DescribeCity(game::GenerateCity(parameters)) << std::endl;
    }
    if (!headless) engine::log::Info("metro-mayhem", "The window comes next; running headless for now.");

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

    engine::WorldOptions options;
    options.headless = true;
    options.seed = seed;
    engine::World world(options);
    engine::InputSystem input(world);
    engine::UiSystem ui(world);
    if (replay) input.Replay(std::move(*replay));
    if (!recordScript.empty()) input.Record(recordScript, seed);
    world.Scenes().Register(kGameScene, "Game", [](engine::World&, engine::Scene&) {});
    world.Scenes().LoadSceneNow(kGameScene);

    engine::HeadlessDriver driver(world);
    const auto start = std::chrono::steady_clock::now();
    if (input.IsReplaying()) {
        // Each frame as long as it lasted when recorded.
        for (std::int64_t i = 0; i < frames; ++i)
            world.RunFrame(input.PrepareFrame().value_or(driver.FrameDelta()));
    } else {
        driver.RunFrames(frames);
    }
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;

    nlohmann::ordered_json summary;
    summary["frames"] = world.GetTime().FrameCount();
    summary["game_time"] = world.GetTime().TimeSinceStart();
    summary["wall_time_ms"] = wall.count();
    summary["seed"] = seed;
    std::cout << summary.dump() << std::endl;
    return 0;
}
