/*
 * Binds the command line to the fields of GameOptions, turns the parsed text into settings and
 * turns away what cannot run before the game is built. The calls build on one another: AddTo
 * before the parse, then Apply, Validate and LoadReplay. Apply notes whether a seed was typed, and
 * LoadReplay reads that to decide if the script's seed may take its place. Bad options leave as
 * OptionError and a missing output folder as FileProblem, which end in different exit codes.
 */
#include "GameOptions.h"

#include "RunFailure.h"

#include "Engine/Util/Paths.h"
#include "Engine/Util/PrintableText.h"

#include <charconv>
#include <filesystem>
#include <system_error>

namespace {

std::string Shown(const std::string& path) {
    return engine::PrintableText(path);
}

// The folder a file is to be written into must be there already: finding out after the run
// would throw the run away.
void RequireFolderFor(const char* option, const std::string& file) {
    // A bare name such as shot.png has an empty parent path, which is no directory. Made absolute
    // first, it yields the current folder instead.
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    std::error_code error;
    // With an error code the test gives false instead of throwing, so a folder that cannot be
    // examined also ends in this FileProblem.
    if (!std::filesystem::is_directory(folder, error))
        throw FileProblem(std::string(option) + ": the folder " + Shown(folder.string()) + " does not exist");
    if (std::filesystem::is_directory(file, error))
        throw OptionError(std::string(option) + ": " + Shown(file) + " is a folder, not a file");
}

// The first test compares the files themselves, so two names linked to one file match. It cannot
// match a recording that does not exist yet, so the normalised paths are compared after it.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error)) return true;
    return std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error);
}

constexpr const char* kControls = R"(Controls:
  On foot   WASD or arrows walk, left shift sprints, space jumps, mouse turns the camera
            (in the window it is held; Escape lets it go, a click takes it back)
  Fighting  left mouse button punches or fires, R reloads, Q/Tab switch weapons,
            G hands out the guns and the rocket launcher
  Cars      E gets into the nearest car and out again; W/S drive, A/D steer, space brakes
  Controller  left stick walks or drives, right stick turns the camera, right trigger fires,
            X reloads, shoulders switch weapons, A jumps, Y gets in and out, B brakes
  Menu      its Play buttons, 1 (free play) or 2 (timed) start; Escape there quits
  F1 shows the debug overlay; Escape or Start pauses, Q there ends the session into the menu.)";

}  // namespace

// CLI11 keeps references to these fields and writes them during the parse, so the object must stay
// in place until then. The range and member checks also run in the parse, so a bad value ends
// there and does not reach Apply.
void GameOptions::AddTo(CLI::App& app) {
    app.add_flag("--headless", headless, "Run without a window and print a summary line");
    // The help text takes its number from the field, so this must run while the default of 600 is
    // still in it.
    app.add_option("--frames", frames,
                   "Frames to run (headless: " + std::to_string(frames) +
                       " unless given; windowed: until the window closes)")
        ->check(CLI::Range(std::int64_t{0}, kMostFrames));
    // The range shuts out -1, so the field's default of -1 can only mean that no level was given.
    app.add_option("--quality", quality, "Quality level to render at: 0 Low (no shadows), 1 Medium, 2 High")
        ->check(CLI::Range(0, 2));
    app.add_flag("--debug-overlay", showOverlay, "Windowed: start with the F1 debug overlay shown");
    app.add_option("--width", width, "Windowed: the window's width in pixels")->check(CLI::Range(320, 7680));
    app.add_option("--height", height, "Windowed: the window's height in pixels")
        ->check(CLI::Range(240, 4320));
    app.add_option("--screenshot", screenshot, "Windowed: write the last frame to this PNG file, then exit");
    app.add_option("--seed", seedText, "Seed of the game's random source (0 to 2^64-1)");
    app.add_option("--data-dir", dataDir, "Where saves are kept (default: $XDG_DATA_HOME/metro-mayhem)");
    app.add_option("--config-dir", configDir,
                   "Where preferences are kept (default: $XDG_CONFIG_HOME/metro-mayhem)");
    app.add_option("--content-dir", contentDir,
                   "Designer data to load instead of the built-in content folder");
    app.add_option("--input", inputScript,
                   "Play this input script instead of the devices (docs/input-script.md)");
    app.add_option("--record", recordScript, "Record this run's input as a script");
    app.add_flag("--describe-city", describeCity,
                 "Print a summary of the city the content generates and exit");
    app.add_flag("--showcase", showcase, "Show the people and car bodies in their poses instead of the city");
    app.add_option("--mode", mode, "Game mode: creative (free play, the score carries on) or timed (420 s)")
        ->check(CLI::IsMember({"creative", "timed"}));
    app.add_option("--mission", mission,
                   "Start this mission of content/missions/placed (by file name) at once");
    app.add_flag("--menu", menu,
                 "Start in the menu, as at the window, also when headless, replayed or counting frames");
    app.add_flag("--car-showcase", carShowcase,
                 "Show people getting into cars and a hijack instead of the city");
    app.footer(kControls);
}

// Counting the occurrences tells a typed value from a default: --frames 600 sets framesGiven
// although the number is unchanged. The folders must be set here before the run asks Paths for the
// content or cache folder.
void GameOptions::Apply(const CLI::App& app) {
    framesGiven = app.count("--frames") > 0;
    seedGiven = app.count("--seed") > 0;
    if (seedGiven) {
        const char* end = seedText.data() + seedText.size();
        // For an unsigned number from_chars takes no sign and no leading blank, and reports
        // overflow as an error. It also stops quietly at the first other character, so "12x" is
        // caught by comparing the stop with the end.
        const auto [stop, error] = std::from_chars(seedText.data(), end, seed);
        if (error != std::errc{} || stop != end || seedText.empty())
            throw OptionError("--seed: '" + Shown(seedText) +
                              "' is not a whole number from 0 to 18446744073709551615");
    }
    engine::Paths::SetDataDir(dataDir);
    engine::Paths::SetConfigDir(configDir);
    engine::Paths::SetContentDir(contentDir);
}

void GameOptions::Validate() const {
    if (headless && !screenshot.empty())
        throw OptionError("--screenshot needs a window: it cannot be used with --headless");
    std::error_code error;
    if (!contentDir.empty() && !std::filesystem::is_directory(contentDir, error))
        throw OptionError("--content-dir: " + Shown(contentDir) + " is not a folder");
    if (!screenshot.empty()) RequireFolderFor("--screenshot", screenshot);
    if (!recordScript.empty()) {
        RequireFolderFor("--record", recordScript);
        if (!inputScript.empty() && SameFile(recordScript, inputScript))
            throw OptionError("--record: " + Shown(recordScript) +
                              " is the --input script; recording would overwrite it");
    }
}

// Not const, because it may replace the seed. The runtime and the recording must therefore read
// the seed after this call.
std::optional<engine::InputScript> GameOptions::LoadReplay() {
    if (inputScript.empty()) return std::nullopt;
    engine::InputScript replay;
    try {
        replay = engine::LoadInputScript(inputScript);
    } catch (const engine::InputScriptError&) {
        // Passed on unchanged and listed first, so a broken script keeps its own type even if the
        // next handler would match it too.
        throw;
    } catch (const engine::ArgumentException& error) {
        throw OptionError("--input: " + error.Message());
    }
    // A typed seed wins: with --seed 7 and a script recorded at 42 the run uses 7.
    if (replay.seed && !seedGiven) seed = *replay.seed;
    return replay;
}

// Zero stands for no limit, so --frames 0 at the window is the same as leaving it out. With
// --screenshot alone the default applies, and the picture is taken at the end of 600 frames.
std::int64_t GameOptions::WindowedFrames() const {
    return framesGiven || !screenshot.empty() ? frames : 0;
}
