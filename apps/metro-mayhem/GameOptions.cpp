#include "GameOptions.h"

#include "Engine/Util/Paths.h"

void GameOptions::AddTo(CLI::App& app) {
    app.add_flag("--headless", headless, "Run without a window and print a summary line");
    app.add_option("--frames", frames, "Frames to run (windowed: until the window closes)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--quality", quality, "Quality level to render at: 0 Low (no shadows), 1 Medium, 2 High")
        ->check(CLI::Range(0, 2));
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
    app.add_flag("--showcase", showcase, "Show the people and car bodies in their poses instead of the city");
    app.add_option("--mode", mode, "Game mode: creative (free play, the score carries on) or timed (420 s)")
        ->check(CLI::IsMember({"creative", "timed"}));
    app.add_flag("--car-showcase", carShowcase,
                 "Show people getting into cars and a hijack instead of the city");
}

void GameOptions::Apply(const CLI::App& app) {
    framesGiven = app.count("--frames") > 0;
    seedGiven = app.count("--seed") > 0;
    engine::Paths::SetDataDir(dataDir);
    engine::Paths::SetConfigDir(configDir);
    engine::Paths::SetContentDir(contentDir);
}

std::optional<engine::InputScript> GameOptions::LoadReplay() {
    if (inputScript.empty()) return std::nullopt;
    engine::InputScript replay = engine::LoadInputScript(inputScript);
    if (replay.seed && !seedGiven) seed = *replay.seed;
    return replay;
}

std::int64_t GameOptions::WindowedFrames() const {
    return framesGiven || !screenshot.empty() ? frames : 0;
}
