#include "GameOptions.h"
#include "RunFailure.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"
#include "Engine/Util/Paths.h"
#include "Plugins/App/City/Generation/CityDescription.h"
#include "Plugins/App/City/Generation/CityGenerator.h"
#include "Plugins/App/City/Generation/CityParametersLoader.h"
#include "Plugins/App/Loader/GameRuntime.h"
#include "Plugins/App/Loader/GameSummary.h"
#include "Plugins/App/Showcases/CarShowcase.h"
#include "Plugins/App/Showcases/VisualsShowcase.h"
#include "Scripts/Missions/Content/MissionContent.h"

#include <chrono>
#include <iostream>
#include <optional>

namespace {

void DescribeCity() {
    const auto parameters = game::LoadCityParameters(engine::Paths::ContentDir() / "city.json");
    std::cout << game::DescribeCity(game::GenerateCity(parameters)) << std::endl;
}

// The city to play, or one of the developer showcases in its place. A player at the window comes
// in through the start-up scene, which loads the menu; runs that must be the same every time
// (headless, replayed, pictures, counted frames) build the city at once unless --menu asks.
void RegisterFirstScene(game::GameRuntime& runtime, const GameOptions& options, game::CarShowcase& cars) {
    constexpr int kFirst = game::GameRuntime::kGameScene;
    if (options.showcase) {
        runtime.RegisterScene(kFirst, "Showcase", [](engine::World& w, engine::Scene&) {
            game::BuildVisualsShowcase(w, engine::Paths::ContentDir());
        });
    } else if (options.carShowcase) {
        runtime.RegisterScene(kFirst, "Car Showcase", [&cars](engine::World& w, engine::Scene&) {
            cars.Build(w, engine::Paths::ContentDir());
        });
    } else {
        runtime.RegisterStartUpScene(game::GameRuntime::kMenuScene);
        runtime.RegisterMenuScene();
        runtime.RegisterGameScene(kFirst);
        runtime.SelectMode(options.mode);
        if (!options.mission.empty() && runtime.LoadContent().missions->Find(options.mission) == nullptr)
            throw OptionError("--mission: no mission '" + options.mission + "' in content/missions/placed");
        runtime.StartMissionAtLoad(options.mission);
        const bool interactive =
            !options.headless && options.inputScript.empty() && options.WindowedFrames() == 0;
        if (interactive || options.menu) return runtime.LoadSceneNow(game::GameRuntime::kStartUpScene);
    }
    runtime.LoadSceneNow(kFirst);
}

// Everything after the command line is parsed; failures reach main as exceptions.
int Run(const CLI::App& app, GameOptions& options, std::chrono::steady_clock::time_point launch) {
    options.Apply(app);
    options.Validate();
    if (options.describeCity) {
        DescribeCity();
        return 0;
    }
    std::optional<engine::InputScript> replay = options.LoadReplay();

    game::CarShowcase cars;  // owns what its scene points into, so it outlives the world
    game::GameRuntime runtime({.headless = options.headless,
                               .seed = options.seed,
                               .contentDir = engine::Paths::ContentDir(),
                               .navMeshCache = engine::Paths::CacheDir() / "navmesh",
                               .launch = launch,
                               // The scripts were recorded aiming by hand.
                               .autoAim = replay ? std::optional<bool>(false) : std::nullopt});
    if (replay) runtime.Input().Replay(std::move(*replay));
    if (!options.recordScript.empty()) runtime.Input().Record(options.recordScript, options.seed);
    // A scene that cannot be built (bad content) ends the run with its error instead of a log line.
    engine::World::SetRethrowExceptions(true);
    RegisterFirstScene(runtime, options, cars);
    engine::World::SetRethrowExceptions(false);

    const game::RunFigures run = options.headless ? runtime.RunHeadless(options.frames)
                                                  : runtime.RunWindowed({.frames = options.WindowedFrames(),
                                                                         .screenshotPath = options.screenshot,
                                                                         .quality = options.quality,
                                                                         .showOverlay = options.showOverlay,
                                                                         .width = options.width,
                                                                         .height = options.height});
    // The saves are written now, not left to the world's tear-down.
    runtime.World().SendApplicationQuit();
    if (runtime.Input().RecordingFailed())
        throw FileProblem("--record: writing " + options.recordScript +
                          " failed; the recording is incomplete");

    std::cout << game::DescribeRun(runtime, run) << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto launch = std::chrono::steady_clock::now();

    CLI::App app{"Metro Mayhem: run, fight, shoot and drive through a living city."};
    GameOptions options;
    options.AddTo(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version end well; anything else is a bad command line.
        return app.exit(error) == 0 ? 0 : static_cast<int>(ExitCode::Options);
    }
    try {
        return Run(app, options, launch);
    } catch (...) {
        return ReportRunFailure(std::current_exception());
    }
}
